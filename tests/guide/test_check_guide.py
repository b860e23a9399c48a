#!/usr/bin/env python3
"""The guide checker finds each kind of fault in a small guide made for it, and
nothing in a sound one."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_guide import check  # noqa: E402

SOUND_INDEX = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>t</title><link rel="stylesheet" href="a.css"></head>
<body><p>See <a href="b.html#part">b</a> and <a href="#top">top</a>.</p>
<h1 id="top">x</h1><img src="images/x.png" alt="x"><br></body></html>
"""
SOUND_B = """<!DOCTYPE html>
<html><head><title>b</title></head><body><h2 id="part">p</h2>
<a href="index.html">back</a></body></html>
"""


class CheckGuide(unittest.TestCase):
    def make(self, index=SOUND_INDEX, b=SOUND_B, extra=None, readme=None):
        d = tempfile.mkdtemp()
        self.addCleanup(lambda: __import__("shutil").rmtree(d))
        guide = os.path.join(d, "docs", "guide")
        os.makedirs(os.path.join(guide, "images"))
        files = {"index.html": index, "b.html": b, "a.css": "body {}\n",
                 "images/x.png": "png"}
        files.update(extra or {})
        for name, text in files.items():
            with open(os.path.join(guide, name), "w", encoding="utf-8") as f:
                f.write(text)
        readme_path = None
        if readme is not None:
            readme_path = os.path.join(d, "README.md")
            with open(readme_path, "w", encoding="utf-8") as f:
                f.write(readme)
        return guide, readme_path

    def test_sound_guide_passes(self):
        guide, readme = self.make(readme="See [the guide](docs/guide/index.html).\n")
        self.assertEqual(check(guide, readme), [])

    def test_each_fault_is_found(self):
        cases = [
            ("broken link", {"index": SOUND_INDEX.replace("b.html#part", "c.html")},
             "c.html does not exist"),
            ("missing image", {"index": SOUND_INDEX.replace("images/x.png", "images/y.png")},
             "images/y.png does not exist"),
            ("missing fragment", {"index": SOUND_INDEX.replace("#part", "#nowhere")},
             "no id nowhere in b.html"),
            ("unclosed element", {"b": SOUND_B.replace("</h2>", "")},
             "is open"),
            ("element never closed", {"b": SOUND_B.replace("</body></html>", "")},
             "<html> is never closed"),
            ("stray end tag", {"b": SOUND_B + "</p>"}, "</p> closes nothing"),
            ("external URL",
             {"index": SOUND_INDEX.replace('href="a.css"', 'href="https://example.org/a.css"')},
             "external href"),
            ("script", {"b": SOUND_B.replace("<body>", "<body><script></script>")},
             "a script"),
            ("page nobody links to", {"extra": {"lost.html": SOUND_B}},
             "lost.html: linked from no page"),
            ("link out of the guide", {"index": SOUND_INDEX.replace("b.html#part", "../x.html")},
             "leaves the guide"),
        ]
        for what, kwargs, expected in cases:
            with self.subTest(what):
                guide, _ = self.make(**kwargs)
                problems = check(guide)
                self.assertTrue(any(expected in p for p in problems), problems)

    def test_readme_must_link_to_an_existing_guide_page(self):
        for readme, expected in [("No link here.\n", "no link to the guide"),
                                 ("[guide](docs/guide/start.html)\n", "does not exist")]:
            with self.subTest(readme):
                guide, path = self.make(readme=readme)
                self.assertTrue(any(expected in p for p in check(guide, path)))


if __name__ == "__main__":
    unittest.main()
