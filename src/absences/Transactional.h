#pragma once
// One writer of the absence database as one transaction: the body's first failing statement
// (or the commit) ends it with the database's message, and nothing of it stays.
#include "absences/CalendarTable.h"
#include "platform/Database.h"

namespace Transactional {

inline CalendarTable::Outcome failed(Database& db)
{
    return {CalendarTable::Outcome::DatabaseError, db.error()};
}

template <class Body>
CalendarTable::Outcome run(Database& db, Body&& body)
{
    if (!db.isOpen())
        return {CalendarTable::Outcome::NoConnection, {}};
    CalendarTable::Outcome result;
    {
        Transaction t(db);
        if (!t.active())
            return failed(db);
        result = body();
        if (result.ok() && !t.commit())
            result = failed(db);
    } // an uncommitted transaction rolls back here
    return result;
}

} // namespace Transactional
