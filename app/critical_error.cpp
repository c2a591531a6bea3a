// The critical-error handler.
#include "app/critical_error.h"

#include "core/handles.h"
#include "platform/graphics.h"
#include "toolkit/message_panels.h"

namespace qlt {

dos::CriticalAnswer CriticalErrorHandler(dos::CriticalDevice device, int /*error_code*/) {
  if (device != dos::CriticalDevice::Disk) return dos::CriticalAnswer::Fail;
  const Handle input = GetHandle("action");
  if (!input || !gfx::IsOpen()) return dos::CriticalAnswer::Fail;
  // The panel opens at the input object's position: put it in the middle of the screen.
  input.instance->x = static_cast<int16_t>(gfx::GetMaxX() / 2 - 100);
  input.instance->y = static_cast<int16_t>(gfx::GetMaxY() / 2 - 50);
  static const char* const kLines[] = {"                         ", "   DISK ERROR.  Retry?   ",
                                       "                         ", nullptr};
  return AskYesOrNo(kLines) != -1 ? dos::CriticalAnswer::Retry : dos::CriticalAnswer::Ignore;
}

void InstallCriticalErrorHandler() { dos::SetCriticalErrorHook(CriticalErrorHandler); }

}  // namespace qlt
