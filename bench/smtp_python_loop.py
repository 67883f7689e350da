#!/usr/bin/env python3
"""The Python peer of the sending benchmark: COUNT messages of about SIZE bytes with smtplib,
either over one connection with RSET between messages ("rset") or with a new connection per
message ("reconnect"). Prints messages per second."""
import smtplib
import sys
import time

port, count, size, mode = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
line = "This line of the benchmark letter is plain text of some seventy characters.\r\n"
body = (line * (size // len(line) + 1))[:size]


def message(i):
    return ("From: Bench Sender <bench@example.org>\r\nTo: Recipient %d <r%d@example.test>\r\n"
            "Subject: Benchmark for Recipient %d\r\nMessage-ID: <py-%d@example.org>\r\n\r\n%s" % (i, i, i, i, body))


start = time.perf_counter()
if mode == "rset":
    smtp = smtplib.SMTP("127.0.0.1", port)
    smtp.ehlo()
    for i in range(count):
        if i:
            smtp.rset()
        smtp.sendmail("bench@example.org", ["r%d@example.test" % i], message(i).encode())
    smtp.quit()
else:
    for i in range(count):
        smtp = smtplib.SMTP("127.0.0.1", port)
        smtp.ehlo()
        smtp.sendmail("bench@example.org", ["r%d@example.test" % i], message(i).encode())
        smtp.quit()
elapsed = time.perf_counter() - start
print("python mode=%s size=%d messages=%d seconds=%.3f rate=%.0f" % (mode, size, count, elapsed, count / elapsed))
