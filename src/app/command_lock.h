// A command that writes the data files takes the working folder to itself first, as the window does.
#pragma once

// Takes the folder's lock and puts back what a save cut off left behind, or says on standard error
// why not (Trevamo runs in the folder, here or on another computer; a file cut off cannot be put back
// yet) and returns false. The caller releases the lock with UnlockWorkingFolder.
bool HoldFolderForCommand();
