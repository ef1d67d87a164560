// Pausing the thread and letting the toolkit handle what is waiting, from inside a handler.
#pragma once

void ProcessMessages();
void PauseThenProcess(int milliseconds);
