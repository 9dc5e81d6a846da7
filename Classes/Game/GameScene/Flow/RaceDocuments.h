#pragma once

/// Has the documents that the race reads in bursts read ahead, one a frame between effects.
///
/// Special pieces read a fresh effect for each piece or column that they strike, and a board laid anew a
/// fresh document for each piece. These are kept ready from the race's start to its finish, as many as one
/// such burst commonly needs, and read again once taken; whatever a burst needs beyond them is read in its
/// frame, as before. After the finish they are let go a few a frame, before the result comes.
namespace race_documents {

void keepForRace();
/// In every frame of the race scene. While a special piece's effect is under way, its frames are the race's
/// busiest and take what is kept, so only the letting go goes on.
void tend(bool isEffectUnderWay);
void letGoAtFinish();
/// At once, when the race scene goes.
void dropAll();

}  // namespace race_documents
