#pragma once

// The checks of the hosting program, one bit each in its exit code.
enum HostedFailure {
  HostedGuestNotLoaded = 1,
  HostedDialogNotConfirmed = 2,
  HostedClassLent = 4,
  HostedNotInUse = 8,
  HostedWindowsLeft = 16,
  HostedClassLeft = 32,
};
