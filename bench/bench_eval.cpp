// One evaluation of two heroes shown side by side, each at its highest
// level with the level's upgrade and a weapon-firing ability chosen, every
// pane filled: Auswerten in the core, on a database loaded from a generated
// archive of 20,000 objects (generated once per run into the system's
// temporary folder).

#include <benchmark/benchmark.h>

#include "Generated.h"
#include "state/ConsoleUi.h"
#include "model/Records.h"
#include "view/AbilityHandlers.h"
#include "view/Auswerten.h"
#include "view/Session.h"

namespace {

using namespace mr;

struct TShown {
    TSession S;
    TView V;
    TConsoleUi Ui;

    explicit TShown(int objects) {
        bench::LoadGerman(S, bench::Archives("eval", objects), Ui);

        const auto& heroes = S.Db()->Helden;
        V.Edit1.Text = heroes.at(0)->Name;
        V.Edit3.Text = heroes.at(1)->Name;
        V.CheckBox14.Checked = true;
        S.State.Einheit2 = true;
        Button1Click(S, V, Ui);
        V.ComboBox1.ItemIndex = int(V.ComboBox1.Items.size()) - 1;
        V.ComboBox12.ItemIndex = int(V.ComboBox12.Items.size()) - 1;
        ComboBox1Change(S, V, Ui);
        for (bool eins : {true, false})
            for (TButtonView* b : eins ? V.CBL1() : V.CBL2())
                if (b->Visible && b->Slot == 2)
                    for (int n : TView::AbilityButtonNumbers())
                        if (&V.Button(n) == b) Button15Click(S, V, Ui, n);
    }
};

void BM_AuswertenTwoHeroes(benchmark::State& state) {
    static TShown shown(int(state.range(0)));
    for (auto _ : state) {
        Auswerten(shown.S, shown.V, shown.Ui);
        benchmark::DoNotOptimize(shown.V.Memo1.Lines.data());
    }
    state.counters["memo14_lines"] = double(shown.V.Memo14.Lines.size());
    state.counters["memo15_lines"] = double(shown.V.Memo15.Lines.size());
}
BENCHMARK(BM_AuswertenTwoHeroes)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
