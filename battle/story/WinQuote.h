#pragma once

class Fighter;

// The winner's quote after a match: one or two lines of the fighter's script,
// picked by weight from block 200 + the loser's character id. Each candidate
// there is an SCE_SET_V entry holding its weight out of 256, then its first
// line (of any kind) and, when the next entry is the fighter's own line, a
// second one. The chance the weights leave falls to block 300; with nothing
// there either the quote is one empty line.
void PickWinQuote(Fighter& self);
