"""A program plays Game 3 through the real game's answered script: a new 2D profile; the sixteen cards
are turned two at a time as a player with a good memory turns them: a card is read once it shows its
text, the content file tells which texts make a pair (one ID), and a card whose partner was seen is
turned with it. Then each jigsaw piece is dragged onto its slot; the finished picture makes 10 points.

Usage: play_game3.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import os
import shutil
import sys

from driver import Game, read_content


def play(game, content):
    """From the games menu to the result screen of Game 3; answers its points."""
    pair_of = {card["Frase"]: card["ID"] for card in read_content(content)["Lista"]}
    game.open_game(3, "Start")

    def turn(card):
        """Presses the card until it turns (presses count only once the last two cards are judged)."""
        def turned():
            game.press(card)
            game.ask("wait 0.5")  # the card turns in 0.5 s
            return game.ask(f"print text {card}") != ""
        game.wait_for(turned, 20, f"{card} turning")
        return game.ask(f"print text {card}")

    def partner(card, text):
        """A card seen before whose text makes a pair with `text`."""
        return next((c for c, t in seen.items() if c != card and pair_of[t] == pair_of[text]), None)

    seen = {}  # the text of each card turned and not yet paired
    face_down = [f"Card{i}" for i in range(16)]
    pairs = 0
    while pairs < 8:
        first = next((c for c, t in seen.items() if partner(c, t)), None) or face_down.pop(0)
        seen[first] = turn(first)
        second = partner(first, seen[first]) or face_down.pop(0)
        seen[second] = turn(second)
        # 2 s later a mismatch turns both cards back; a pair is said, then both show their pieces.
        game.wait_until(f"print text {first}", "", 20)
        if pair_of[seen[first]] == pair_of[seen[second]]:
            del seen[first], seen[second]
            pairs += 1
            game.expect("print text Pares", f"{pairs}/8")

    game.wait_until("print active BoxQuebraCabeca", "true", 10)
    game.ask("wait 1")  # the rows lay the pieces out for 1 s
    for k in range(16):
        game.ask(f"drag Peca{k} Slot{k}")
    game.wait_until("print active ImgFinal", "true", 5)
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Bruna")
    play(game, content)
    game.passed("Bruna", 3, 10)
    game.end()
