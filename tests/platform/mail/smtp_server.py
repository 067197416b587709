"""Serves one SMTP connection on a loopback port, which it prints. Then prints what it was given, as JSON.

Usage: smtp_server.py [PEM_WITH_KEY_AND_CERTIFICATE]    Without one it offers no TLS.
"""

import asyncio
import email
import email.policy
import json
import logging
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult

given = {}


def log_in(server, session, envelope, mechanism, credentials):
    given["login"] = f"{credentials.login.decode()}:{credentials.password.decode()}"
    return AuthResult(success=True)


class Mailbox:
    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        given.update(
            encrypted=session.ssl is not None,
            recipients=envelope.rcpt_tos,
            headers=dict(message),
            body=message.get_body().get_content(),
            files={part.get_filename(): part.get_content().decode() for part in message.iter_attachments()},
        )
        return "250 OK"


async def serve():
    tls = None
    if len(sys.argv) > 1:
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(sys.argv[1])

    ended = asyncio.Event()

    class Connection(SMTP):
        def __init__(self):
            # It would take a password and a mail in the clear, so that only the client's own care prevents that.
            super().__init__(Mailbox(), hostname="localhost", tls_context=tls, authenticator=log_in, auth_require_tls=False)

        def connection_lost(self, error):
            super().connection_lost(error)
            ended.set()

    server = await asyncio.get_running_loop().create_server(Connection, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.wait_for(ended.wait(), timeout=60)
    print(json.dumps(given))


logging.disable()
asyncio.run(serve())
