#!/usr/bin/python3
"""A real SMTP server for the mail tests: aiosmtpd on a free loopback port.

    smtp_server.py FOLDER [--tls CERT KEY] [--login USER PASSWORD]

Prints the port it listens on as its first line. Every message received is written to FOLDER as
NNN.eml (the message's bytes as received, the transparency dots taken away) and then NNN.json (the
envelope's sender and recipients, whether the session was encrypted, and the user who logged in).
--tls offers STARTTLS with that certificate; --login offers AUTH LOGIN (only once the session is
encrypted when --tls is given) and accepts that user and password alone (as UTF-8), answering any other
with 535.
"""

import argparse
import asyncio
import json
import os
import ssl

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Keeper:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, "%03d" % self.count)
        with open(base + ".eml", "wb") as message:
            message.write(envelope.original_content)
        facts = {
            "from": envelope.mail_from,
            "to": envelope.rcpt_tos,
            "tls": session.ssl is not None,
            "login": session.auth_data if session.authenticated else None,
        }
        with open(base + ".json.part", "w", encoding="utf-8") as record:
            json.dump(facts, record)
        os.rename(base + ".json.part", base + ".json")
        return "250 OK"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    parser.add_argument("--login", nargs=2, metavar=("USER", "PASSWORD"))
    options = parser.parse_args()

    context = None
    if options.tls:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(*options.tls)

    # A refusal is left to aiosmtpd to answer (handled=False): it then replies "535 5.7.8 Authentication
    # credentials invalid", where a refusal marked handled sends nothing and leaves the client waiting.
    # The user name and password are compared as UTF-8 bytes, as mail servers do.
    def authenticator(server, session, envelope, mechanism, data):
        if not options.login or not isinstance(data, LoginPassword):
            return AuthResult(success=False, handled=False)
        user, password = (part.encode("utf-8") for part in options.login)
        if data.login == user and data.password == password:
            return AuthResult(success=True, auth_data=data.login.decode("utf-8"))
        return AuthResult(success=False, handled=False)

    keeper = Keeper(options.folder)

    async def serve():
        loop = asyncio.get_running_loop()
        server = await loop.create_server(
            lambda: SMTP(
                keeper,
                hostname="localhost",
                tls_context=context,
                authenticator=authenticator if options.login else None,
                auth_require_tls=context is not None,
                auth_exclude_mechanism=[] if options.login else ["LOGIN", "PLAIN"],
                loop=loop,
            ),
            "127.0.0.1",
            0,
        )
        print(server.sockets[0].getsockname()[1], flush=True)
        await server.serve_forever()

    asyncio.run(serve())


if __name__ == "__main__":
    main()
