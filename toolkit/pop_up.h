// A pop-up's hold on the screen: saves the screen under the object when it opens and, when the
// pop-up closes (also when an exit unwinds through its modal loop), puts the screen back and
// destroys the object.
#pragma once

#include "core/object.h"
#include "toolkit/drawing.h"

namespace qlt {

class PopUp {
 public:
  PopUp(ClassProc proc, Object* instance)
      : proc_(proc),
        instance_(instance),
        under_(SaveUnder(instance->x, instance->y, instance->w, instance->h)) {}
  ~PopUp() {
    RestoreUnder(instance_->x, instance_->y, under_);
    Send(proc_, msg::kDestroy, instance_);
  }
  PopUp(const PopUp&) = delete;
  PopUp& operator=(const PopUp&) = delete;

 private:
  ClassProc proc_ = nullptr;
  Object* instance_ = nullptr;
  SavedScreen* under_ = nullptr;
};

}  // namespace qlt
