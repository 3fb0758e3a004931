// Time from the start of the program block to the login window on screen:
// the application object, every window created in the start-up order, and
// the login form shown and painted. Run headless with
//   QT_QPA_PLATFORM=offscreen build/bench/startup_bench
// Target: well under 0.5 s.

#include "app/startup.h"
#include "platform/application.h"
#include "shell/frmpassword.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

int g_argc = 1;
char g_name[] = "startup_bench";
char* g_argv[] = {g_name, nullptr};

void BM_StartToLoginShown(benchmark::State& state)
{
    for (auto _ : state) {
        auto app = std::make_unique<platform::TApplication>(g_argc, g_argv);
        std::vector<std::unique_ptr<QWidget>> forms;
        app::CreateForms(forms);
        frmPassword->show();
        frmPassword->repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(frmPassword->isVisible());
        state.PauseTiming();
        app::DestroyForms(forms);
        app.reset();
        state.ResumeTiming();
    }
    state.SetLabel("application, all windows, login shown");
}
BENCHMARK(BM_StartToLoginShown)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
