"""Times a catalog in headless Chromium: the load (navigation start to the
end of the load event, as the browser measures it) and one search
keystroke (the input event to the next painted frame), the median of
several runs of each, beside its limit.

    kitsview_catalog_load.py CATALOG.html"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "kitsview", "browser"))
import headless_chromium  # noqa: E402

LOADS = 9
LOAD_LIMIT_MS = 1000  # a page that takes longer feels slow to open
KEYSTROKE_LIMIT_MS = 100  # typing that lags more than this feels sluggish

LOAD_TIME = """const entry = performance.getEntriesByType('navigation')[0];
return entry.loadEventEnd - entry.startTime;"""

# Types one letter into the search box and waits for the frame after it.
KEYSTROKE = """const done = arguments[arguments.length - 1];
const search = document.getElementById('search');
search.value = search.value ? '' : 'sot';
const start = performance.now();
search.dispatchEvent(new Event('input'));
requestAnimationFrame(function () {
    setTimeout(function () { done(performance.now() - start); }, 0);
});"""


def main(catalog):
    url = "file://" + os.path.abspath(catalog)
    loads, keystrokes = [], []
    with headless_chromium.HeadlessChromium() as driver:
        for _ in range(LOADS):
            driver.get(url)
            while driver.execute_script(
                    "return performance.getEntriesByType('navigation')[0].loadEventEnd") == 0:
                pass
            loads.append(driver.execute_script(LOAD_TIME))
            for _ in range(4):
                keystrokes.append(driver.execute_async_script(KEYSTROKE))
        parts = driver.execute_script("return document.querySelectorAll('#parts > li').length")
    load, keystroke = statistics.median(loads), statistics.median(keystrokes)
    print(f"catalog of {parts} parts, {os.path.getsize(catalog)} bytes")
    print(f"{'':10} {'median ms':>10} {'limit ms':>9} {'ratio':>6}")
    print(f"{'load':10} {load:10.1f} {LOAD_LIMIT_MS:9d} {load / LOAD_LIMIT_MS:6.2f}")
    print(f"{'keystroke':10} {keystroke:10.1f} {KEYSTROKE_LIMIT_MS:9d} "
          f"{keystroke / KEYSTROKE_LIMIT_MS:6.2f}")


if __name__ == "__main__":
    main(sys.argv[1])
