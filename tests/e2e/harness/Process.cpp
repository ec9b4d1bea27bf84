// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/harness/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

// Copies the test program's environment, dropping each entry whose name is in unset or is set
// again by add, then appends add in order. For example, an inherited HOME=/h with add {"HOME=/t"}
// leaves only HOME=/t, at the end. Names in unset are matched only against inherited entries, not
// against add.
std::vector<std::string> BuildEnvironment(const std::vector<std::string>& add,
                                          const std::vector<std::string>& unset) {
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> result;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = nameOf(entry);
        bool drop = false;
        for (const auto& u : unset) drop = drop || u == name;
        for (const auto& a : add) drop = drop || nameOf(a) == name;
        if (!drop) result.push_back(entry);
    }
    result.insert(result.end(), add.begin(), add.end());
    return result;
}

// The pointers point into the strings' buffers, so the strings must stay alive and unchanged until
// exec. The trailing null ends the list, as exec expects.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::unique_ptr<Process> Process::Start(const Options& options) {
    if (options.argv.empty()) return nullptr;
    // Everything the child needs is prepared before fork: between fork and exec only
    // async-signal-safe calls are allowed.
    std::vector<std::string> argv = options.argv;
    std::vector<std::string> env = BuildEnvironment(options.env, options.unset);
    auto argvPointers = Pointers(argv);
    auto envPointers = Pointers(env);
    const std::string workDir = options.workDir.string();
    const std::string output = options.output.empty() ? "/dev/null" : options.output.string();
    // Taken before fork so the child can tell whether the process that forked it is still its
    // parent.
    const pid_t parent = getpid();

    const pid_t pid = fork();
    if (pid < 0) return nullptr;
    if (pid == 0) {
        // Asks for SIGKILL when the parent dies. The getppid check covers a parent that died
        // before this took effect, because the child would by then have been reparented.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        // The child gets a group of its own, so that Stop's kill(-pid) reaches everything it
        // starts.
        setpgid(0, 0);
        // Without O_TRUNC an existing file keeps its content and new output follows it.
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        const int in = open("/dev/null", O_RDONLY);
        if (in >= 0) dup2(in, STDIN_FILENO);
        // Close what the test program holds open, except what the child is meant to keep.
        for (int fd = 3; fd < 1024; ++fd) {
            if (fd != options.keepFd) close(fd);
        }
        // A failed chdir or exec ends the child with status 127, which callers see as a nonzero
        // exit rather than a null Start.
        if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(127);
        execvpe(argvPointers[0], argvPointers.data(), envPointers.data());
        _exit(127);
    }
    return std::unique_ptr<Process>(new Process(pid));
}

Process::~Process() {
    Stop();
}

bool Process::Running() {
    if (reaped_) return false;
    // With WNOHANG, waitpid returns pid_ only once the child has ended. status_ and reaped_ are
    // then fixed, so later calls skip waitpid.
    if (waitpid(pid_, &status_, WNOHANG) == pid_) reaped_ = true;
    return !reaped_;
}

void Process::Stop() {
    if (Running()) {
        kill(pid_, SIGTERM);
        // The child gets three seconds to end on SIGTERM; otherwise SIGKILL is sent and a blocking
        // waitpid reaps it. The group kill that follows runs on every call, even after reaping.
        if (!WaitUntil([this] { return !Running(); }, std::chrono::seconds(3))) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status_, 0);
            reaped_ = true;
        }
    }
    // What it started in its group (a session's bus daemon, a panel's plugins) goes too.
    kill(-pid_, SIGKILL);
}

bool RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             std::chrono::milliseconds timeout) {
    // If the tool outlasts timeout, process is destroyed on return, and that stops it.
    auto process = Process::Start({.argv = argv, .env = env});
    if (!process) return false;
    if (!WaitUntil([&] { return !process->Running(); }, timeout)) return false;
    return WIFEXITED(process->Status()) && WEXITSTATUS(process->Status()) == 0;
}

std::optional<std::string> ToolOutput(const std::vector<std::string>& argv,
                                      const std::vector<std::string>& env,
                                      std::chrono::milliseconds timeout) {
    // mkstemp fills in the XXXXXX in place and creates the file, which the child then opens for
    // appending. stdout and stderr both go to it, so the text holds both.
    std::string name = (std::filesystem::temp_directory_path() / "velmora-tool-XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd < 0) return std::nullopt;
    close(fd);
    std::optional<std::string> result;
    {
        // The enclosing scope destroys the process, stopping it and its group, before the file is
        // removed.
        auto process = Process::Start({.argv = argv, .env = env, .output = name});
        if (process && WaitUntil([&] { return !process->Running(); }, timeout) &&
            WIFEXITED(process->Status()) && WEXITSTATUS(process->Status()) == 0) {
            std::ifstream in(name);
            result = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    std::filesystem::remove(name);
    return result;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // The condition is tested before the deadline, so a zero timeout still tests it once.
        // After the last sleep it gets one more test past the deadline.
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool HaveTool(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string dirs = path;
    std::size_t start = 0;
    // Splits PATH on ':', and start <= size keeps a trailing empty entry. Empty entries are
    // skipped, so "/usr/bin::/bin" tries /usr/bin and then /bin.
    while (start <= dirs.size()) {
        const auto end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

}  // namespace e2e
