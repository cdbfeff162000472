"""A program plays Game 14 through the real game's answered script: a new 2D profile, then eight rounds of
drag the box to the photo, each played by pressing the speaker, waiting until the box shows its sentence
(`print active painelTexto`), looking up in the content file the right photo of that sentence (the second
of its `imgPainel`), finding the photo that shows it (`print text BTN1` answers its emoji) and dragging
the box onto it; eight right answers make 10 points on the result screen.

Usage: play_game14.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import os
import shutil
import sys

from driver import Game, read_content


def play(game, content):
    """From the games menu to the result screen of Game 14; answers its points."""
    right_photo = {r["frase"]: r["imgPainel"][1] for r in read_content(content)["infoRodadas"]}
    game.open_game(14, "Start")
    for number in range(1, 9):
        game.expect("print text Rodada", f"{number}/8")
        # Before the recording the box stays put: a drag moves nothing.
        game.expect("print active painelTexto", "false")
        game.press("Ouvir")
        game.wait_until("print active painelTexto", "true", 10)
        sentence = game.ask("print text painelTexto")
        photos = {game.ask(f"print text {name}"): name for name in ("BTN1", "BTN2", "BTN3")}
        if right_photo[sentence] not in photos:
            game.stop(f"no photo shows {right_photo[sentence]!r} for {sentence!r}")
        game.ask(f"drag Caixa {photos[right_photo[sentence]]}")
        if number < 8:
            game.wait_until("print text Rodada", f"{number + 1}/8", 5)
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Lucia")
    play(game, content)
    game.passed("Lucia", 14, 10)
    game.end()
