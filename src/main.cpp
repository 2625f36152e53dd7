// The executable: options, the backend, the loop.
#include <cstdio>
#include <string>
#include <vector>

#include "core/core.h"
#include "flow/flow.h"
#include "engine/backend.h"
#include "engine/app.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    eng::RunOptions opt;
    std::string error;
    bool help = false;
    if (!eng::ParseOptions(args, opt, error, help)) {
        std::fprintf(stderr, "survivor: %s\n%s", error.c_str(), eng::OptionsHelp().c_str());
        return 2;
    }
    if (help) {
        std::printf("%s", eng::OptionsHelp().c_str());
        return 0;
    }
    eng::App app(opt);
    if (!app.init(error)) {
        std::fprintf(stderr, "survivor: %s\n", error.c_str());
        return 1;
    }
    game::CrashSetMessageBox([](const std::string& title, const std::string& text) {
        eng::backend::ShowMessage(title, text);
    });
    app.dumpState = [&app] { return game::DumpState(app.world()); };
    app.boot(game::BootGame);
    return app.run();
}
