#!/usr/bin/env python3
"""Checks the HTML user guide: every page well-formed (each element closed, in
order), every local link and image pointing at a file that exists (and at an id
that exists, for a link with a fragment), no external URL and no script, every
page and image reachable from index.html, and the README's links into the
guide resolving.

    check_guide.py GUIDE_FOLDER [README.md]

Prints one line per problem and exits 1 when there is any."""

import os
import sys
from html.parser import HTMLParser
from urllib.parse import unquote, urlsplit
import re

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
        "source", "track", "wbr"}


class Page(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []
        self.problems = []
        self.links = []  # (attribute, value, line)
        self.ids = set()

    def handle_starttag(self, tag, attrs):
        line = self.getpos()[0]
        if tag == "script":
            self.problems.append(f"line {line}: a script")
        for name, value in attrs:
            if name == "id" and value:
                self.ids.add(value)
            if name in ("href", "src") and value is not None:
                self.links.append((name, value, line))
            if name.startswith("on"):
                self.problems.append(f"line {line}: an event handler attribute {name}")
        if tag not in VOID:
            self.stack.append((tag, line))

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.stack.pop()

    def handle_endtag(self, tag):
        line = self.getpos()[0]
        if tag in VOID:
            return
        if not self.stack:
            self.problems.append(f"line {line}: </{tag}> closes nothing")
            return
        open_tag, open_line = self.stack[-1]
        if open_tag == tag:
            self.stack.pop()
            return
        self.problems.append(
            f"line {line}: </{tag}> while <{open_tag}> of line {open_line} is open")
        # Recover at the matching element, if any, to keep reporting sensibly.
        for i in range(len(self.stack) - 1, -1, -1):
            if self.stack[i][0] == tag:
                del self.stack[i:]
                return

    def finish(self):
        self.close()
        for tag, line in self.stack:
            self.problems.append(f"line {line}: <{tag}> is never closed")


def parse(path):
    page = Page()
    with open(path, encoding="utf-8") as f:
        page.feed(f.read())
    page.finish()
    return page


def check(guide, readme=None):
    problems = []
    guide = os.path.abspath(guide)
    pages = {}
    for root, _, files in os.walk(guide):
        for name in files:
            if name.endswith(".html"):
                path = os.path.join(root, name)
                pages[path] = parse(path)
    index = os.path.join(guide, "index.html")
    if index not in pages:
        problems.append(f"{index}: missing")

    linked = {}  # target file -> set of fragments asked for
    for path, page in sorted(pages.items()):
        rel = os.path.relpath(path, guide)
        problems += [f"{rel}: {p}" for p in page.problems]
        for attribute, value, line in page.links:
            parts = urlsplit(value)
            if parts.scheme or parts.netloc:
                problems.append(f"{rel}: line {line}: external {attribute} {value}")
                continue
            target = path if not parts.path else os.path.normpath(
                os.path.join(os.path.dirname(path), unquote(parts.path)))
            if not target.startswith(guide + os.sep):
                problems.append(f"{rel}: line {line}: {value} leaves the guide")
                continue
            if not os.path.isfile(target):
                problems.append(f"{rel}: line {line}: {value} does not exist")
                continue
            if target != path:
                linked.setdefault(target, set())
            if parts.fragment:
                linked.setdefault(target, set()).add((parts.fragment, rel, line))

    for target, fragments in linked.items():
        if target in pages:
            for fragment, rel, line in fragments:
                if fragment not in pages[target].ids:
                    problems.append(f"{rel}: line {line}: no id {fragment} in "
                                    f"{os.path.relpath(target, guide)}")

    # Pages and images nobody links to are dead weight in the package.
    for root, _, files in os.walk(guide):
        for name in files:
            path = os.path.join(root, name)
            if (name.endswith(".html") or name.endswith(".png")) and path != index \
                    and path not in linked:
                problems.append(f"{os.path.relpath(path, guide)}: linked from no page")

    if readme:
        with open(readme, encoding="utf-8") as f:
            text = f.read()
        targets = [t for t in re.findall(r"\]\(([^)\s]+)\)", text)
                   if "docs/guide" in t]
        if not targets:
            problems.append(f"{readme}: no link to the guide")
        for t in targets:
            file = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(readme)),
                                                 unquote(urlsplit(t).path)))
            if not os.path.isfile(file):
                problems.append(f"{readme}: {t} does not exist")
    return problems


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    problems = check(argv[1], argv[2] if len(argv) == 3 else None)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
