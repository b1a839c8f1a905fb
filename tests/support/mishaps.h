#pragma once

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace testing_support {

/// While it exists no file can grow beyond a few bytes.
struct FullDisk {
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tiny{8, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  }

  rlimit before;
  void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// Runs `work` in a copy of this process and kills that at its `stops`th step into or out of a system call. Returns
/// false if the work was done before then.
inline bool KillAfter(int stops, const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    ptrace(PTRACE_TRACEME);
    raise(SIGSTOP);
    work();
    _exit(0);
  }
  for (int status; waitpid(child, &status, 0) == child && WIFSTOPPED(status);) {
    if (stops-- > 0) {
      ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    } else {
      kill(child, SIGKILL);
    }
  }
  return stops < 0;
}

}  // namespace testing_support
