/*
 * Waits out a time span in slices, dispatching paint messages between them; each new wait asks
 * only for the time still left.
 */
#include "tools/repainting_pause.h"

#include <windows.h>

void PauseRepainting(uint32_t milliseconds) {
    const DWORD start = GetTickCount();
    for (DWORD passed = 0; passed < milliseconds; passed = GetTickCount() - start) {
        if (MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - passed, QS_PAINT) !=
            WAIT_OBJECT_0)
            return;
        MSG message;
        // Windows keeps reporting WM_PAINT until the window's update region is validated, so the
        // dispatch is what lets this loop end.
        while (PeekMessageA(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
            DispatchMessageA(&message);
    }
}
