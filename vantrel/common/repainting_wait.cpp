/*
 * Waits in rounds, dispatching paint messages between them until the handle, the time limit or a
 * failure ends the wait.
 */
#include "common/repainting_wait.h"

RepaintingWait WaitRepainting(HANDLE handle, std::optional<uint32_t> limit) {
    const DWORD count = handle != nullptr ? 1 : 0;
    const DWORD start = GetTickCount();
    for (;;) {
        DWORD timeout = INFINITE;
        if (limit) {
            // Counted from the start, so repainting does not prolong the limit; the unsigned
            // difference stays right when the tick count wraps to 0.
            const DWORD passed = GetTickCount() - start;
            if (passed >= *limit) return RepaintingWait::TimedOut;
            timeout = *limit - passed;
        }
        // With count 0 the handle is not looked at, and WAIT_OBJECT_0 itself then means a paint
        // message.
        const DWORD woken = MsgWaitForMultipleObjects(count, &handle, FALSE, timeout, QS_PAINT);
        if (woken == WAIT_OBJECT_0 + count) {
            MSG message;
            while (PeekMessageA(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
                DispatchMessageA(&message);
            continue;
        }
        if (count == 1 && woken == WAIT_OBJECT_0) return RepaintingWait::Signalled;
        if (woken == WAIT_TIMEOUT) return RepaintingWait::TimedOut;
        return RepaintingWait::Failed;
    }
}
