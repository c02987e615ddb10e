#pragma once
// The absence database "KursFehlzeiten.rbd" in the program folder (tables Termine, SchFehlz).
#include <QString>

class Database;

namespace AbsenceDatabase {

QString fileName();   // "KursFehlzeiten.rbd"
QString path();       // in the program folder
QString schemaSql();  // the two CREATE TABLE statements

// Opens db on the file. A missing file is created; missing tables are created in one
// transaction (every statement checked: a failure rolls back, shows "Datenbankfehler: " with
// the database's message, and a file created here is removed). A file that is there but does
// not open as a database shows "Keine Verbindung zur Datenbank." and is left as it is: a
// damaged one (truncated, or no SQLite file) says so and what the teacher can do; one that
// another program holds locked says so (the next window that needs it tries again).
// Returns true when db is open with both tables.
bool openOrCreate(Database& db);

} // namespace AbsenceDatabase
