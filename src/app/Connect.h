#pragma once
// Connects the window's hooks to the core: the load of the archives and
// the language switch of the string table.

class TForm1;

void ConnectCore(TForm1& form);
