#pragma once

struct Game;

// The editor's step: one event, the hover highlight and the "Menu" button.
void handleEditorScreen(Game& game);
