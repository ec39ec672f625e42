// Removing what saves that were cut off left behind.
#pragma once

// Removes the temporary siblings of the program's own files in the working folder, saved/ and
// saved/backups/: a save ended between creating one and renaming it leaves it there. Only names of
// the saver's own pattern go; nothing else in these folders is touched.
void RemoveSaveLeftovers();
