"""Debian's Chromium, headless, driven through Debian's chromedriver with
Selenium; nothing downloads a browser or a driver of its own."""

import os
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


def available():
    return os.access(CHROMIUM, os.X_OK) and os.access(CHROMEDRIVER, os.X_OK)


class HeadlessChromium:
    """A browser with a new, empty profile, closed and removed on exit."""

    def __enter__(self):
        self.profile = tempfile.TemporaryDirectory(prefix="kitsview-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ["--headless", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--window-size=1280,900",
                     f"--user-data-dir={self.profile.name}"]:
            options.add_argument(flag)
        # Chromium's sandbox cannot start as root.
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        return self.driver

    def __exit__(self, *exc):
        self.driver.quit()
        self.profile.cleanup()
        return False
