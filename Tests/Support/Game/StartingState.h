#pragma once

class DataBase;

namespace support {

// The game keeps much of its state for as long as the process lives. A test that runs after others in the
// same process would otherwise find it as they left it; these put it back as the game starts.

/// Has every scene id lead to the game's own scene again.
void restoreSceneMakers();

/// The scene switch, the next race, the log-in, the volumes and the online side, as the game starts.
void startAsTheGameStarts();

/// The online side as before the first request: the real server chosen, no service, no client, no watchdog,
/// and a fake server whose handlers and thread are built anew when it is next started (for its store, see
/// `emptyFakeServerStore`). Run it after the engine's fixture, so that the clients built from now on are
/// called in its frames.
void restartOnlineSide();

/// Ends the fake server's thread and empties its store, which it fills again when it is next set up. For the
/// end of a test: a new store draws a seed from the clock, which would change the draws of the test.
void emptyFakeServerStore();

/// Empties the data store: no tables, no player, no answers of the server, and the tutorial at its start.
void emptyStore(DataBase& store);

}  // namespace support
