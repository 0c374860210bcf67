#include "bench/display_paging/display_reader.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>

TDisplayReader::TDisplayReader(Display* display, TArea area) : Display_(display), Area_(area) {
  const int screen = DefaultScreen(display);
  if (area.Width <= 0 || area.Height <= 0 || area.Left < 0 || area.Top < 0 ||
      area.Left + area.Width > DisplayWidth(display, screen) ||
      area.Top + area.Height > DisplayHeight(display, screen) || !XShmQueryExtension(display))
    return;
  XImage* image = XShmCreateImage(
      display, DefaultVisual(display, screen), static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap,
      nullptr, &Segment_, static_cast<unsigned>(area.Width), static_cast<unsigned>(area.Height));
  if (image == nullptr) return;
  if (image->bits_per_pixel != 32) {
    XDestroyImage(image);
    return;
  }
  Segment_.shmid =
      shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
  if (Segment_.shmid < 0) {
    XDestroyImage(image);
    return;
  }
  Segment_.shmaddr = static_cast<char*>(shmat(Segment_.shmid, nullptr, 0));
  Segment_.readOnly = False;
  // Marked for removal at once: the segment goes with the last process that holds it, whatever
  // ends this one.
  shmctl(Segment_.shmid, IPC_RMID, nullptr);
  // shmat answers an address of -1 when it fails.
  if (reinterpret_cast<std::intptr_t>(Segment_.shmaddr) == -1) {
    XDestroyImage(image);
    return;
  }
  image->data = Segment_.shmaddr;
  if (!XShmAttach(display, &Segment_)) {
    image->data = nullptr;
    XDestroyImage(image);
    shmdt(Segment_.shmaddr);
    return;
  }
  XSync(display, False);
  Image_ = image;
}

TDisplayReader::~TDisplayReader() {
  if (Image_ == nullptr) return;
  XShmDetach(Display_, &Segment_);
  Image_->data = nullptr;
  XDestroyImage(Image_);
  shmdt(Segment_.shmaddr);
}

std::span<const std::uint32_t> TDisplayReader::Read() {
  if (Image_ == nullptr ||
      !XShmGetImage(Display_, DefaultRootWindow(Display_), Image_, Area_.Left, Area_.Top, AllPlanes))
    return {};
  // Rows are packed: a width of 32-bit pixels is a whole number of the image's line units.
  return {reinterpret_cast<const std::uint32_t*>(Image_->data),
          static_cast<std::size_t>(Area_.Width) * static_cast<std::size_t>(Area_.Height)};
}
