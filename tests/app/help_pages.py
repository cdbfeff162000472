#!/usr/bin/env python3
"""The help pages as a player gets them: installs the built game into a fresh prefix and reads the
installed data folder's help pages. Every page is there in English, Portuguese and Spanish, links the
same page in the other two languages, runs no script, and every link in it (href and src) is an
http(s) address or a file shipped in the help folder.

Usage: help_pages.py CMAKE BUILD_FOLDER PREFIX"""

import html.parser
import os
import shutil
import subprocess
import sys
import urllib.parse

LANGUAGES = ("en", "pt", "es")
PAGES = ("how-to-play.html", "parents.html", "credits.html")


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.links = []
        self.problems = []

    def handle_starttag(self, tag, attrs):
        if tag == "script":
            self.problems.append("a <script>")
        for name, value in attrs:
            if name.startswith("on"):
                self.problems.append(f"a script in {name}")
            if name in ("href", "src"):
                self.links.append(value or "")


def check_link(link, page, help_folder):
    address = urllib.parse.urlsplit(link)
    if address.scheme in ("http", "https"):
        return None if address.netloc else f"{link}: no host"
    if address.scheme or address.netloc or link.startswith("/"):
        return f"{link}: neither a web address nor a shipped file"
    target = os.path.realpath(os.path.join(os.path.dirname(page), urllib.parse.unquote(address.path)))
    if not target.startswith(os.path.realpath(help_folder) + os.sep):
        return f"{link}: outside the help folder"
    if not os.path.isfile(target):
        return f"{link}: no such file"
    return None


def main():
    cmake, build, prefix = sys.argv[1:4]
    shutil.rmtree(prefix, ignore_errors=True)
    subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
    help_folder = os.path.join(prefix, "share", "quellmoor", "help")
    problems = []
    for language in LANGUAGES:
        for name in PAGES:
            if not os.path.isfile(os.path.join(help_folder, language, name)):
                problems.append(f"{language}/{name} is not installed")
    pages = [os.path.join(folder, name) for folder, _, names in os.walk(help_folder) for name in names
             if name.endswith(".html")]
    for page in sorted(pages):
        where = os.path.relpath(page, help_folder)
        parser = Page()
        with open(page, encoding="utf-8") as text:
            parser.feed(text.read())
        problems += [f"{where}: {problem}" for problem in parser.problems]
        problems += [f"{where}: {problem}" for link in parser.links
                     if (problem := check_link(link, page, help_folder))]
        name = os.path.basename(page)
        for language in LANGUAGES:
            if f"../{language}/{name}" not in parser.links:
                problems.append(f"{where}: no link to its {language} version")
        if "../style.css" not in parser.links:
            problems.append(f"{where}: without the stylesheet")
    shutil.rmtree(prefix, ignore_errors=True)
    for problem in problems:
        print(problem)
    print(f"{len(pages)} pages checked, {len(problems)} problems")
    return 1 if problems or not pages else 0


if __name__ == "__main__":
    sys.exit(main())
