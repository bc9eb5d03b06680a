"""The catalog in a real browser: Debian's Chromium, headless, loads the
catalogs of kitsplay's golden pages and of a 1,499-shape design and is used
as a person would, from the keyboard and the mouse.

    catalog_browser_test.py KITSVIEW KITSPLAY MKBOARDLIB GOLDEN_FOLDER

Exits 77 (skipped) when Chromium or its driver is not installed."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import headless_chromium  # noqa: E402
import large_library  # noqa: E402

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

KITSVIEW, KITSPLAY, MKBOARDLIB, GOLDEN = [os.path.abspath(arg) for arg in sys.argv[1:5]]

CARDS = """return Array.from(document.querySelectorAll('#parts > li')).map(function (card) {
    return [card.dataset.name, !card.hidden && card.getClientRects().length > 0,
            card.querySelector('button.part svg') !== null];
});"""


def part_names(page):
    """The names of the parts a page defines, in its order."""
    with open(page, "rb") as text:
        lines = text.read().decode("cp1252", "replace").splitlines()
    names = [line[2:] for line in lines if line.startswith("*S")]
    return names[1:] if lines and lines[0] == "*P PCB" else names  # the board outline


class Catalog:
    """A page, its catalog and the names it must show."""

    def __init__(self, page, folder):
        self.page = page
        self.names = part_names(page)
        self.path = os.path.join(folder, os.path.basename(page) + ".html")
        subprocess.run([KITSVIEW, "--catalog", page, self.path], check=True,
                       stdout=subprocess.DEVNULL)
        self.url = "file://" + self.path


class CatalogInBrowser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="kitsview-catalog-")
        work = cls.folder.name
        large_library.write(os.path.join(work, "large.txt"))
        subprocess.run([MKBOARDLIB, "large.txt", "LARGE.LIB"], cwd=work, check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run([KITSPLAY, "/B", "/P", "./LARGE.LIB"], cwd=work, check=True,
                       stdout=subprocess.DEVNULL)
        cls.catalogs = [Catalog(os.path.join(GOLDEN, page), work) for page in
                        ["board/golden/small_placed.ddf", "schematic/golden/demo_placed.sch"]]
        cls.large = Catalog(os.path.join(work, "LARGE.ddf"), work)
        cls.catalogs.append(cls.large)
        cls.browser = headless_chromium.HeadlessChromium()
        cls.driver = cls.browser.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.browser.__exit__(None, None, None)
        cls.folder.cleanup()

    def load(self, catalog):
        self.driver.get(catalog.url)
        WebDriverWait(self.driver, 30).until(
            lambda d: d.execute_script("return document.readyState") == "complete")
        return self.driver.find_element(By.ID, "search")

    def shown(self):
        return [name for name, visible, _ in self.driver.execute_script(CARDS) if visible]

    def count(self):
        return self.driver.find_element(By.ID, "count").text

    def console_errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]

    def test_loads_without_errors_and_shows_every_part(self):
        self.assertEqual(len(self.large.names), large_library.MOST_PARTS)
        for catalog in self.catalogs:
            with self.subTest(page=catalog.page):
                self.load(catalog)
                cards = self.driver.execute_script(CARDS)
                self.assertEqual([name for name, _, _ in cards], catalog.names)
                self.assertTrue(all(visible and drawn for _, visible, drawn in cards))
                total = len(catalog.names)
                self.assertEqual(self.count(), f"{total} of {total} parts shown")
                self.assertEqual(self.console_errors(), [])

    def test_typing_filters_to_exactly_the_matching_parts(self):
        for catalog, typed in [(self.large, ["s", "so", "sot0", "sot01", "SOT014", "zz", ""]),
                               (self.large, ["r0", "R00", "led1"]),
                               (self.catalogs[1], ["c", "CA", "empty", "x"])]:
            search = self.load(catalog)
            for text in typed:
                with self.subTest(page=catalog.page, typed=text):
                    search.send_keys(Keys.CONTROL, "a")
                    search.send_keys(Keys.BACKSPACE)
                    if text:
                        search.send_keys(text)
                    wanted = [name for name in catalog.names if text.lower() in name.lower()]
                    self.assertEqual(self.shown(), wanted)
                    self.assertEqual(self.count(),
                                     f"{len(wanted)} of {len(catalog.names)} parts shown")
        self.assertEqual(self.console_errors(), [])

    def test_enter_and_click_open_a_part_from_the_keyboard_alone(self):
        self.load(self.large)
        body = self.driver.find_element(By.TAG_NAME, "body")
        body.send_keys("/")
        search = self.driver.switch_to.active_element
        self.assertEqual(search.get_attribute("id"), "search")
        search.send_keys("dip01")
        first = [name for name in self.large.names if "dip01" in name.lower()][0]
        search.send_keys(Keys.ARROW_DOWN)
        card = self.driver.switch_to.active_element
        self.assertEqual(self.driver.execute_script(
            "return arguments[0].parentElement.dataset.name", card), first)
        card.send_keys(Keys.ARROW_RIGHT)
        second = self.driver.switch_to.active_element
        second.send_keys(Keys.ENTER)
        dialog = self.driver.find_element(By.ID, "large")
        WebDriverWait(self.driver, 10).until(lambda d: dialog.get_attribute("open") is not None)
        second_name = [name for name in self.large.names if "dip01" in name.lower()][1]
        self.assertEqual(self.driver.find_element(By.ID, "large-name").text, second_name)
        self.assertTrue(self.driver.find_element(By.CSS_SELECTOR, "#large-drawing svg")
                        .is_displayed())
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        WebDriverWait(self.driver, 10).until(lambda d: dialog.get_attribute("open") is None)
        self.assertEqual(self.driver.switch_to.active_element, second)
        # A click opens a part too.
        self.driver.find_elements(By.CSS_SELECTOR, "#parts > li:not([hidden]) button")[0].click()
        WebDriverWait(self.driver, 10).until(lambda d: dialog.get_attribute("open") is not None)
        self.assertEqual(self.driver.find_element(By.ID, "large-name").text, first)
        self.driver.find_element(By.ID, "close").click()
        WebDriverWait(self.driver, 10).until(lambda d: dialog.get_attribute("open") is None)
        self.assertEqual(self.console_errors(), [])


if __name__ == "__main__":
    if not headless_chromium.available():
        print("skipped: Debian's chromium and chromium-driver are not installed (./run test "
              "installs them)")
        sys.exit(77)
    unittest.main(argv=sys.argv[:1], verbosity=2)
