// The update client as the window uses it: each request runs on a worker thread while the
// window keeps handling its events, so it repaints and the stop button acts even when the
// server does not answer. The stop aborts the request in flight through the inner client.
#pragma once

#include "QtHost.h"
#include "formats/UpdateClient.h"

namespace tessaro::ui {

class PumpedUpdateClient final : public UpdateClient {
public:
    PumpedUpdateClient(UpdateClient& inner, QtHost& host) : m_inner(inner), m_host(host) {}

    UpdateResult get(const std::string& target) override;
    Status setProxy(const std::string& host, int port) override {
        return m_inner.setProxy(host, port);
    }
    void cancel() override { m_inner.cancel(); }
    void resetCancel() override { m_inner.resetCancel(); }

private:
    UpdateClient& m_inner;
    QtHost& m_host;
};

} // namespace tessaro::ui
