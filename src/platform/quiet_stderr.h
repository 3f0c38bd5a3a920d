// Mutes stderr for a scope, round libraries that print their own account of a failure which the
// game goes on to report in one line.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace mossgloom {

class QuietStderr {
 public:
  QuietStderr() : _saved(dup(STDERR_FILENO)) {
    if (_saved >= 0) MoveToStderr(open("/dev/null", O_WRONLY));
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
  ~QuietStderr() { MoveToStderr(_saved); }

 private:
  static void MoveToStderr(int descriptor) {
    if (descriptor < 0) return;
    dup2(descriptor, STDERR_FILENO);
    close(descriptor);
  }

  int _saved;
};

}  // namespace mossgloom
