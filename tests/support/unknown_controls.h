#pragma once
// Test support: a lookup of a control by a name its form lacks (form["name"]) fails the running test, with the
// form's title and the name in the message.

// Installs the check for the whole test program; call it once, before the tests run. Returns true.
bool UnknownControls_FailTests();
