// The WebAssembly module of the web page: one call, mr_call, that takes a
// request as JSON and answers as JSON (web/BRIDGE.md). The session works
// in the module's own file system, where the program's files lie embedded
// under /work/Einstellungen, as the window works in its working folder.

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "ini/Analysieren.h"
#include "state/ConsoleUi.h"
#include "view/Bridge.h"

namespace {

// Hands the load's progress to the page, when it asked for it. (JavaScript,
// which clang-format would break.)
// clang-format off
EM_JS(void, mr_progress, (int position, int max), {
    if (typeof Module.mrProgress === "function") Module.mrProgress(position, max);
});
// clang-format on

mr::TBridge& Bridge() {
    static mr::TBridge bridge("/work");
    return bridge;
}

std::string Answer;

}  // namespace

extern "C" {

// The answer stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* mr_call(const char* request) {
    mr::TBridge& b = Bridge();
    b.Ui().OnProgress = [](int position, int max) { mr_progress(position, max); };
    Answer = b.Call(request != nullptr ? request : "");
    return Answer.c_str();
}

// Loads the demo archives embedded under /warm into a database that is let
// go at once; the page's session is not touched. The browser first runs
// the module's code from a quick compilation and compiles the code that
// runs often again, fully optimised, in the background: a few small loads
// while the player is still choosing the archives let that happen before
// the player's own load, which then runs about as fast as a second load.
// Returns 1 when the demo loaded, 0 when there is none to load.
EMSCRIPTEN_KEEPALIVE int mr_warm() {
    mr::TSprache ss;
    ss.Englisch();
    mr::TConsoleUi silent;
    const mr::TLoadResult r =
        mr::Analysieren(mr::TLoadRequest{"/warm/main.big", "/warm/english.big", "/work"}, ss, silent);
    return r.Db != nullptr && r.Db->ObjectList.size() > 1 ? 1 : 0;
}
}
