// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "atomicsave.h"

#include <QFile>

#include <cerrno>
#include <memory>

namespace chisloplet::test {

// A disk that takes the first bytes it is given, then fails every write with the error, as a
// disk does that fills up on the way; the system's own write puts those first bytes in.
class FailingDisk
{
public:
    FailingDisk(qint64 takenFirst, int error)
        : m_state(std::make_shared<State>(State{takenFirst, error})),
          m_override([state = m_state](int descriptor, const char *data, qint64 size) -> qint64 {
              ++state->calls;
              if (state->taken >= state->takenFirst) {
                  errno = state->error;
                  return -1;
              }
              QFile file;
              if (!file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered,
                             QFileDevice::DontCloseHandle))
                  return -1;
              const qint64 written = file.write(data, qMin(size, state->takenFirst - state->taken));
              state->taken += qMax<qint64>(written, 0);
              return written;
          })
    {
    }

    // How often the save wrote.
    int calls() const { return m_state->calls; }

private:
    struct State
    {
        qint64 takenFirst;
        int error;
        qint64 taken = 0;
        int calls = 0;
    };
    std::shared_ptr<State> m_state;
    WriteCallOverride m_override;
};

} // namespace chisloplet::test
