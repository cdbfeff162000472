"""A program plays Game 8 through the real game's answered script: a new 2D profile; in the first part,
eight times the piece whose picture differs from the scene's (each piece's text names its picture,
`ImgPrincipal`'s the scene's); in the second, each sentence read from `TxtFrase` gets the word that the
content file gives it, dragged from the word buttons; eight right sentences make 10 points.

Usage: play_game8.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import os
import shutil
import sys

from driver import Game, read_content


def play(game, content):
    """From the games menu to the result screen of Game 8; answers its points."""
    word_of = {record["Frase"]: record["Palavra"] for record in read_content(content)["Lista"]}
    game.open_game(8, "Inicio")

    for number in range(1, 9):
        game.expect("print text Rodada", f"{number}/8")
        scene = game.ask("print text ImgPrincipal")
        odd = [o["name"] for o in game.shown() if o["name"].startswith("Peca") and o["text"] != scene]
        if len(odd) != 1:
            game.stop(f"round {number}: {len(odd)} pieces differ from the scene's picture")
        game.press(odd[0])
        if number < 8:  # the right sound, then the next picture
            game.wait_until("print text Rodada", f"{number + 1}/8", 10)
    game.wait_until("print active BoxFrases", "true", 10)

    for number in range(1, 9):
        game.expect("print text Rodada", f"{number}/8")
        sentence = game.ask("print text TxtFrase")
        # The sentence said, the right sound, then the next sentence with its gap.
        game.fill_gap("Palavra", word_of[sentence], "TxtFrase", "_____", number < 8)
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Carla")
    play(game, content)
    game.passed("Carla", 8, 10)
    game.end()
