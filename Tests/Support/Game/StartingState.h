#pragma once

class DataBase;

namespace support {

// The game keeps much of its state for as long as the process lives. A test that runs after others in the
// same process would otherwise find it as they left it; these put it back as the game starts.

/// Has every scene id lead to the game's own scene again.
void restoreSceneMakers();

/// The scene switch, the next race, the log-in and the volumes, as the game starts.
void startAsTheGameStarts();

/// Empties the data store: no tables, no player, no answers of the server, and the tutorial at its start.
void emptyStore(DataBase& store);

}  // namespace support
