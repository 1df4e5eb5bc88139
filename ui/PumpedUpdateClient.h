// The update client as the window uses it: each request runs on a worker thread while the
// window keeps handling its events, so it repaints and the stop button acts even when the
// server does not answer. The stop aborts the request in flight through the inner client.
#pragma once

#include "formats/UpdateClient.h"
#include "model/Host.h"

namespace tessaro::ui {

class PumpedUpdateClient final : public UpdateClient {
public:
    PumpedUpdateClient(UpdateClient& inner, Progress& progress)
        : m_inner(inner), m_progress(progress) {}

    UpdateResult get(const std::string& target) override;
    Status setProxy(const std::string& host, int port) override {
        return m_inner.setProxy(host, port);
    }
    void cancel() override { m_inner.cancel(); }
    void resetCancel() override { m_inner.resetCancel(); }

private:
    UpdateClient& m_inner;
    Progress& m_progress;
};

} // namespace tessaro::ui
