// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// A child process the harness started, leader of its own process group. Destroying it
// stops it by its pid (SIGTERM, then SIGKILL), reaps it, and kills what is left of its
// group. The child also gets SIGKILL if the test program dies first.
class Process {
public:
    struct Options {
        std::vector<std::string> argv = {};
        // Added to, or replacing in, the test program's environment ("NAME=value").
        std::vector<std::string> env = {};
        // Names removed from the environment.
        std::vector<std::string> unset = {};
        std::filesystem::path workDir = {};
        // stdout and stderr go here; empty means /dev/null.
        std::filesystem::path output = {};
        // A pipe end the child keeps open (for Xvfb -displayfd); -1 for none.
        int keepFd = -1;
    };

    // Null when the program could not be started.
    static std::unique_ptr<Process> Start(const Options& options);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Pid() const { return pid_; }
    bool Running();
    // The wait status once the process has ended (see waitpid).
    int Status() const { return status_; }
    // Stops the process and waits for it; safe to call twice.
    void Stop();

private:
    explicit Process(pid_t pid) : pid_(pid) {}
    pid_t pid_;
    bool reaped_ = false;
    int status_ = -1;
};

// Runs a tool to its end (at most timeout); true when it exited with 0.
bool RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Runs a tool to its end (at most timeout) and returns what it wrote to stdout; nullopt
// when it could not run, did not end in time or did not exit with 0.
std::optional<std::string> ToolOutput(const std::vector<std::string>& argv,
                                      const std::vector<std::string>& env,
                                      std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Checks condition every few milliseconds until it holds or timeout passes.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// Whether an executable of this name is on PATH.
bool HaveTool(const std::string& name);

}  // namespace e2e
