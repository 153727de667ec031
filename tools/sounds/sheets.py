"""Reads the text format that recipes and scores share (see README.md)."""

from dataclasses import dataclass, field
from pathlib import Path


class SheetError(Exception):
    """A mistake in a recipe or score; the message starts with its file and line."""


@dataclass
class Line:
    """`word word key=value ... : body`"""

    where: str
    words: list
    options: dict
    body: str

    def fail(self, message):
        raise SheetError(f"{self.where}: {message}")

    def allow(self, keys):
        for key in sorted(self.options.keys() - set(keys.split())):
            self.fail(f"unknown option '{key}'")

    def number(self, key, default=None):
        try:
            return float(self.options.get(key, default))
        except (TypeError, ValueError):
            self.fail(f"'{key}' needs a number")


@dataclass
class Clip:
    name: str
    folder: str
    is_score: bool
    head: Line
    lines: list = field(default_factory=list)

    @property
    def loops(self):
        return "loop" in self.head.words[1:]

    @property
    def is_part(self):
        """A part is only an ingredient of other clips and gets no file."""
        return "part" in self.head.words[1:]


def parse_line(where, text):
    front, _, body = text.partition(" : ")
    tokens = front.split()
    words = [token for token in tokens if "=" not in token]
    options = dict(token.split("=", 1) for token in tokens if "=" in token)
    return Line(where, words, options, body)


def read_all(root: Path):
    """Every clip by name. A sheet's own name is the folder of its clips."""
    clips = {}
    for path in sorted([*root.glob("recipes/*.txt"), *root.glob("scores/*.txt")]):
        clip = None
        for number, text in enumerate(path.read_text().splitlines(), 1):
            if not text.strip() or text.lstrip().startswith("#"):
                continue
            line = parse_line(f"{path}:{number}", text)
            if not text[0].isspace():
                clip = Clip(line.words[0], path.stem, path.parent.name == "scores", line)
                if clips.setdefault(clip.name, clip) is not clip:
                    line.fail(f"there is already a clip '{clip.name}'")
            elif clip:
                clip.lines.append(line)
            else:
                line.fail("an indented line needs a clip above it")
    return clips
