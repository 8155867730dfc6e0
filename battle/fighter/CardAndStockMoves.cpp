/*
 * Runs the shared stock moves (594–599) and card declarations (795, 796), with the class's style
 * supplying event frames, sounds and loop counts. Each update does its frame-0 setup, steps the
 * animation, and on the last step goes to standing (9 for the air forms); otherwise it fires its
 * event work. Counter() doubles as the count of repeated frames, so the setup clears it where the
 * style asks.
 */
#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterStyle.h"

void Fighter::UpdateStockMove() {
  const StockMoveStyle& move = Style().stockMove;
  if (AtFrameStart(0)) {
    // The stock is spent as the move starts, whether or not it lands.
    stock = static_cast<int8_t>(stock - 1);
    StartFromStandstill();
    if (move.clearsCounter) Counter() = 0;
  }
  // A hit of 594 or 595 refills the spirit gauge, unless it is broken.
  if (action != 596 && spiritBreakTime == 0 && HitLanded(hitResult)) spirit = 1000;
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  // 594 picks eventFrame[0], 595 picks [1], and any other action (596) picks [2].
  const int which = action == 594 ? 0 : action == 595 ? 1 : 2;
  if (AtEvent(move.eventFrame[static_cast<size_t>(which)])) {
    // soundBeforeEffect only decides whether the stock sound comes before or after effect 55;
    // either way the sound plays once, and the opponent's sparkCount restarts.
    if (move.soundBeforeEffect) PlaySystemSound(SYSTEM_SOUND_STOCK);
    SpawnEffectAt(55, 0.0f, 100.0f);
    if (!move.soundBeforeEffect) PlaySystemSound(SYSTEM_SOUND_STOCK);
    if (opponent) opponent->sparkCount = 0;
  }
}

void Fighter::UpdateAirStockMove() {
  const StockMoveStyle& move = Style().stockMove;
  // Classes without airForms run the default case for 597–599 instead.
  if (!move.airForms) return RunDefaultAction();
  if (AtFrameStart(0)) {
    StartFromStandstill();
    if (move.clearsCounter) Counter() = 0;
  }
  if (Step()) {
    SetAction(9);
    return;
  }
  if (AtEvent(move.airEventFrame)) {
    SpawnEffectAt(55, 0.0f, 100.0f);
    // airSounds is indexed from 597, so actions 597..599 read entries 0..2.
    if (move.airSounds[static_cast<size_t>(action - 597)]) PlaySystemSound(SYSTEM_SOUND_STOCK);
  }
  // 597 and 599 play frames 6 and 7 twice.
  if (action != 598 && AtEvent(8) && Counter() < 1) {
    ++Counter();
    SetFrame(6);
  }
}

void Fighter::UpdateCardDeclaration() {
  // 796 reads declarations[1]; every other action (795) reads declarations[0].
  const DeclarationStyle& declaration = Style().declarations[action == 796 ? 1 : 0];
  if (AtFrameStart(0)) {
    Counter() = 0;
    hitResult = HIT_LANDED;  // the declaration counts as connected
    StopMotion();
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    return;
  }
  if (AtEvent(declaration.eventFrame)) {
    StartCutIn(0);
    StartCardTimer();
    PlaySystemSound(SYSTEM_SOUND_CARD);
    if (declaration.ring) SpawnProjectileAt(997, 0.0f, declaration.ringY);
  }
  // Counter was cleared at frame 0, so the loop frame jumps back to loopTo at most `loops` times;
  // a loops value of 0 never repeats.
  if (AtEvent(declaration.loopFrame) && Counter() < declaration.loops) {
    ++Counter();
    SetFrame(declaration.loopTo);
    if (declaration.standsUp) upright = 1;
  }
}

void Fighter::OpenCard(int16_t effect, float dx, float dy, bool paysGauge) {
  FreezeOpponent(40);
  PlaySystemSound(SYSTEM_SOUND_CARD);
  SpawnEffectAt(effect, dx, dy);
  // paysGauge takes 100 from skillGauge after the freeze, sound and effect.
  if (paysGauge) skillGauge -= 100.0f;
}
