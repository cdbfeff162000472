"""A program plays the world through the real game's answered script: a new world profile goes through
the tutorial (the girl), skates until thirst asks for an activity, answers yes, plays Game 15 from the
games menu over the world to a pass (the right words from the content file), comes back with 10 to
spend, buys an orange juice at the next kiosk, and skates on (answering no to the next need prompt)
until the ride ends in the end scene.

Usage: play_world.py PROGRAM SCRATCH_FOLDER GAME15_CONTENT_FILE"""
import json
import os
import shutil
import sys

from driver import Game

program, scratch, content = sys.argv[1:4]
shutil.rmtree(scratch, ignore_errors=True)
with open(content, encoding="utf-8") as file:
    right_word = {q["Pergunta"]: q["Respostas"][0] for q in json.load(file)["Lista"]}

game = Game(program, os.path.join(scratch, "player"))
for line in ["click Nome", "type Wanda", "click Play"]:
    game.ask(line)
game.expect("print scene", "Tutorial")
for line in ["click Escolhe1", "click Next0", "click Next1", "click Next2"]:
    game.ask(line)
game.expect("print scene", "Game")
game.expect('print key "Sexo_Wanda"', '"F"')

# Thirst runs out after 80 s of skating; 3 s later the world asks.
game.wait_for(lambda: game.find("Yes") is not None, 120, "the need prompt")
game.press("Yes")
game.expect("print scene", "Games")
game.open_game(15, "Start")
for number in range(1, 11):
    game.fill_gap("Resposta", right_word[game.ask("print text TxtPergunta")], "Pergunta", "__________", number < 10)
game.wait_until("print scene", "Score", 30)
game.expect("print text Info", "10")
game.ask("click Continue")
game.expect("print scene", "Game")
game.expect('print key "Wanda_Grana"', "10")
game.ask("wait 0.1")
game.expect("print text TxtGrana", "$10,00")

# The next kiosk: its panel, the shop, an orange juice.
game.wait_for(lambda: game.find("Access") is not None, 30, "a kiosk")
game.press("Access")
game.press("Item1")
game.expect("print text textoLoja", "Orange juice: Pay $5.00")
game.press("Comprar")
game.expect('print key "Wanda_Grana"', "5")
game.expect("print text Barra1", "100%")

# On until the ride ends: obstacles and prompts take the energy, or a barrier stops the ride.
for _ in range(1200):
    if game.ask("print scene") == "Fim":
        break
    if game.find("No") is not None:
        game.press("No")
    game.ask("wait 1")
game.expect("print scene", "Fim")
print("the ride ended in the", "first" if game.ask("print active Tela0") == "true" else "second", "screen")
game.end()
