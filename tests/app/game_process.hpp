#pragma once
// The game executable run headless in a process of its own, its log (stderr) on a pipe that a
// test reads line by line. Signals reach it as the test sends them; destroying it kills the
// process (SIGKILL) unless it has ended and been waited for.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace test {

class GameProcess {
public:
    // "--headless" and then args.
    explicit GameProcess(const std::vector<std::string>& args) : args_(args) {
        // Made before the fork: the child of a process with threads may not allocate.
        std::vector<char*> argv{const_cast<char*>(HI_GAME_EXE), const_cast<char*>("--headless")};
        for (std::string& a : args_) argv.push_back(a.data());
        argv.push_back(nullptr);
        int log[2];
        if (::pipe(log) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(::open("/dev/null", O_WRONLY), 1);
            ::dup2(log[1], 2);
            ::close(log[0]);
            ::close(log[1]);
            for (int s : {SIGTERM, SIGHUP, SIGINT}) ::signal(s, SIG_DFL);  // as a shell starts it
            ::execv(HI_GAME_EXE, argv.data());
            ::_exit(127);
        }
        ::close(log[1]);
        out_ = log[0];
    }
    ~GameProcess() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The next line of the log; false when the game ended.
    bool ReadLine(std::string& line) {
        line.clear();
        for (char c; ::read(out_, &c, 1) == 1;) {
            if (c == '\n') return true;
            line += c;
        }
        return false;
    }
    // Reads the log until a line holds text; false when the game ended first.
    bool ReadUntil(const std::string& text) {
        for (std::string line; ReadLine(line);)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    void Signal(int signal) const { ::kill(pid_, signal); }
    // Waits for the end; the status as waitpid gives it.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        waited_ = true;
        return status;
    }

private:
    std::vector<std::string> args_;
    pid_t pid_ = -1;
    int out_ = -1;
    bool waited_ = false;
};

}  // namespace test
