#pragma once

struct Game;

// The editor's name field, last in the pass: a press anywhere gives it the
// keyboard or takes it away; typed characters edit the name, Enter saves.
void handleEditorNameField(Game& game);
