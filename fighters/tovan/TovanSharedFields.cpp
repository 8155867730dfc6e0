/*
 * Reaches a fighter's shared fields with a dynamic_cast, a cross-cast to its second base.
 */
#include "fighters/tovan/TovanSharedFields.h"

#include "battle/fighter/Fighter.h"

TovanSharedFields* SharedFieldsOf(Fighter* fighter) { return dynamic_cast<TovanSharedFields*>(fighter); }
