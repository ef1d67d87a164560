// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// A program that does nothing: built with and without a file version for the version reader.
int main()
{
    return 0;
}
