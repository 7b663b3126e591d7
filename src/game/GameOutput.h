#pragma once

#include "play/RuleOutput.h"

class SoundBank;
struct FieldView;

// The rules' output in the game: effects go to the sound bank, and where new
// things come from to the field's pictures.
class GameOutput final : public RuleOutput {
public:
    GameOutput(SoundBank& soundBank, FieldView& view) : soundBank(soundBank), view(view) {}

    void playEffect(Effect effect) override;
    void playEffectOnce(Effect effect) override;
    void endMute() override;
    void objectArrives(Cell to, Cell from, bool high, bool asLoad) override;
    void figureJumps() override;

private:
    SoundBank& soundBank;
    FieldView& view;
};
