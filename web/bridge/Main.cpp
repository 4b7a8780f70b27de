// The WebAssembly module of the web page: one call, mr_call, that takes a
// request as JSON and answers as JSON (web/BRIDGE.md). The session works
// in the module's own file system, where the program's files lie embedded
// under /work/Einstellungen, as the window works in its working folder.

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "view/Bridge.h"

namespace {

// Hands the load's progress to the page, when it asked for it.
EM_JS(void, mr_progress, (int position, int max), {
    if (typeof Module.mrProgress === "function") Module.mrProgress(position, max);
});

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
}

