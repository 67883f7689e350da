<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Letterfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personalised bulk e-mail from one document of groups, recipients, fields and letters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>windows, text, settings, network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNU LGPL 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIME messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNU LGPL 2.1 or later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>used by GMime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passwords in the system keyring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BSD 2-clause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spell checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPL 1.1, GNU GPL 2 or GNU LGPL 2.1 (your choice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>encrypted connections, through Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apache 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letterfall is built on these libraries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the system keyring (service &quot;Letterfall&quot;); where no keyring service runs, in this file, readable only by you:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressBook</name>
    <message>
        <source>The address book “%1” does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressBookGroupsPage</name>
    <message>
        <source>Import selected groups only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups to Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Book group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in field &quot;Groups to Import&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enable at least one group to import!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressBookImport</name>
    <message>
        <source>Address Book</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressBookLocationPage</name>
    <message>
        <source>Address books found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address book location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address books found on this computer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address book location (a .vcf file or a folder of them):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address book cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressBookPreview</name>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant messaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressBookPreviewPage</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n people with an e-mail address</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Fill the document&apos;s fields from these columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not imported)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressScanner</name>
    <message>
        <source>“%1”: not a regular file or a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gathering information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttachmentFileDialog</name>
    <message>
        <source>Insert Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BXInputStream</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BXOutputStream</name>
    <message>
        <source>Cannot create “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create a file in the folder “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot replace “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BounceCommands</name>
    <message>
        <source>Reads each FILE (one message as .eml, or an mbox of several) and prints one JSON object per message on a line of its own: the file, the kind (bounce, delay, autoreply, complaint or other) and the recipients the message reports as failed, each with its address, class (hard or soft), RFC 3463 status code (empty when the message gave none) and reason (user-unknown, mailbox-full, domain-not-found, blocked, too-large, expired or other). No document is read or changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the message files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bounce that names no recipient was not understood: read it yourself. Exit status: 0 every file was read, 2 a file could not be read (the others are still printed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read returned mail: which recipients failed, hard or soft, and why</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli bounces: say classify
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli bounces: unknown part “%1”; say classify
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run “letterfall-cli bounces --help” for its arguments.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli bounces: %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BounceRecipient</name>
    <message>
        <source>User unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mailbox full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked as spam or by policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expired in the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BounceReport</name>
    <message>
        <source>disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disabled after %1 soft bounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed after %1 soft bounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soft bounce %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsubscribed (complaint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in no group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delayed: nothing changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not understood: left in the mailbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bounce report could not be saved to “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BounceReportDialog</name>
    <message>
        <source>Bounce Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The delivery reports the mailbox held. Hard bounces disabled or removed the address and put it on the suppression list; soft bounces are counted until they reach the limit. Reports that could not be read stay in the mailbox: read them yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the bounce report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivery reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Bounce Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bounce report was not saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoundedFile</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is larger than the limit of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertificateSummary</name>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (expired)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (not yet valid)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issued to: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issued by: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256 fingerprint: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertificateTrustDialog</name>
    <message>
        <source>Untrusted Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate of %1:%2 is not trusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Trust this certificate only when you know that it belongs to your mail server, for example when your provider or administrator told you its fingerprint. It will be trusted for %2:%3 only, and a different certificate will be refused again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (expired)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (not yet valid)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issued to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issued by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trust This Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>letterfall-cli: unknown command “%1”. Run “letterfall-cli --help” for the list.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli: %1 takes no arguments.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: letterfall-cli COMMAND [ARGUMENTS]

Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Run “letterfall-cli COMMAND --help” for a command&apos;s arguments, “letterfall-cli --version” for the version.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliCommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a whole number %2, not “%3”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run “letterfall-cli %1 --help” for its options.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: letterfall-cli %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Arguments:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliDocumentSession</name>
    <message>
        <source>“” is not a Letterfall document: give the document&apos;s file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a Letterfall document but JSON; to make a document of it, run “letterfall-cli create DOC.lfd --from-json %1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a Letterfall document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” does not exist; “letterfall-cli create %1 --from-json FILE” makes a document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the document is left unchanged)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>letterfall-cli %1: recovered %2 status(es) of %n recipient(s) of an interrupted run from “%3”
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>letterfall-cli %1: %2 journal line(s) matched no recipient and were not applied
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli %1: the journal was kept as “%2”; check the statuses of the recipients it names
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the statuses of an interrupted run could not be recovered: %1; nothing was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli %1: removed the empty status journal “%2” of an interrupted run: it held no status
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>the Letterfall document (.lfd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the former name of the option that creates groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause P seconds (s), minutes (m) or hours (h) after every C messages, with the connection closed; &quot;off&quot; (or a count or pause of 0) switches throttling off (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sender address of the groups this command creates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sender name of the groups this command creates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what names a group the document lacks goes to --group (the default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import (the default), subscribe, unsubscribe (disable) or remove the recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add addresses on the document&apos;s suppression list too (they unsubscribed, were removed by request or bounced; without this they are skipped and counted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s host name or address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the user name to log in with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trust exactly the server certificate with this SHA-256 fingerprint (as a failed connection shows it) for this host and port; &quot;-&quot; goes back to the system&apos;s trust store</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliSendListener</name>
    <message>
        <source>Select sending operation: some recipients were sent already.
[c]ontinue sending, start [a]new, or cancel [x]? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message %1 of %2  %3 msg/s  about %4 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli send: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sending operation: every recipient was sent already.
start [a]new (send to all again), or cancel [x]? </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliWording</name>
    <message>
        <source>not set yet: run “letterfall-cli settings smtp --host HOST …”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unencrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 login as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new connection for every message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set yet: run “letterfall-cli settings pop3 --host HOST --user USER --password-stdin”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>handled requests are deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing new: %1 held nothing that is not in the document already.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColumnMapping</name>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Ignore field)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import/Subscribe/Unsubscribe/Bounce Back Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP &amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letterfall &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Revert to Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Last Document at Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;POP3 Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Letterfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letterfall Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a &amp;Test Message...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppression &amp;List...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionProbe</name>
    <message>
        <source>Connecting to %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negotiating encryption ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saying goodbye ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataProvider</name>
    <message>
        <source>The document has not been saved yet: choose a file name with Save As.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DelimitedTextParser</name>
    <message>
        <source>Characters the recipient fields cannot hold are left out (%1 in all); change them in the file first to keep them:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 loses: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>“%1” is damaged at byte %2: the records after that point could not be read and are missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” holds %2 block(s) of a kind this version does not know (from a later version, or damaged): they are kept and written back unchanged when the document is saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentFileDialog</name>
    <message>
        <source>Letterfall documents (*.lfd)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentIoCommands</name>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rich text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>built-in group field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>built-in recipient field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the groups of DOC with their recipient counts (all, enabled, sent, failed), its letters (type, subject, enabled) and its field definitions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the file is damaged (what could be read is shown), 2 error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the whole document as JSON on standard output (schema in docs/cli.md).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the file is damaged (what could be read is printed), 2 error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the JSON to write, in the schema that “dump” prints; - reads it from standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes DOC from JSON in the schema that “dump” prints. Unknown keys are ignored; missing built-in field definitions are added. An existing DOC is replaced only once the new one is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 success, 2 error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (disabled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    recipients: %1 (enabled %2, sent %3, failed %4)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, default </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppressed addresses: %1 (“letterfall-cli suppressed” lists them)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from-json FILE|- is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli create: %1 is not a document in JSON: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli create: %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli create: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a document&apos;s groups, letters and fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print a document as JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a document from JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Interrupted run: %n status(es) from its journal “%1” are counted below but not yet saved in the document; the next send or reset saves them
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted run: its journal “%1” could not be read (%2); the counts below are from before that run
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentJson</name>
    <message>
        <source>%1: “%2” must be a string or null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “%2” must be true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “%2” must be one of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “%2” must be an array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “%2” is missing: every recipient needs an e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “%2” %3: “%4”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the value of field “%2” must be a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “fields” must be an object or null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “status” must be &quot;U&quot;, &quot;S&quot; or &quot;F&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a raw control character (U+%1) inside a string at offset %2; write it as \u%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a control character (U+%1) at offset %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at offset %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the top level must be an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “name” “%2” is the name of groups[%3] already: group names must be unique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “body” is not valid base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: give “body” or “content”, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “content” must be an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “address” is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “date” must be an ISO 8601 date and time (2026-12-13T23:01:34Z): “%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.personalAttachments[%2] must be a path pattern: a string that is not empty and holds no line break or NUL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “personalAttachments” are kept in the body: give “body” or “content”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the “body” is not a letter body that can keep “personalAttachments”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “name” “%2” %3 (a group name takes letters, digits, spaces, “-” and “_”)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “reason” must be unsubscribed, removed, bounced or added</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentRecovery</name>
    <message>
        <source>the status journal “%1” could not be kept as “%2”; it stays where it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The statuses of %n recipient(s) were recovered from a run that was interrupted (its last status was written %1).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of its status journal matched no recipient of the document and were not applied.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The statuses could not be recovered: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal was kept as “%1”: check the statuses of the recipients it names before you continue sending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal was kept beside the document; make sure the document can be saved and open it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An empty status journal of an interrupted run (written %1) was removed: it held no status.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmailFormatter</name>
    <message>
        <source>contains an invalid email address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>the group whose recipients are written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comma-separated values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tab-separated values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard CSV (RFC 4180) in UTF-8 for spreadsheet programs: values quoted only where needed, quotes doubled, CR LF line ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --rfc4180: start the file with the UTF-8 byte-order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the enabled recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the disabled recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text file to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the document is damaged, 2 error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--group NAME is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give exactly one of --csv, --tab and --rfc4180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--bom goes with --rfc4180 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document has no group named “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the encodings for “import --encoding”, one a line: the display name and the standard name, separated by a tab. --encoding takes either, or any alias of the standard name, in any case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a group&apos;s recipients to CSV or TAB text, or standard CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the text encodings import can read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start with a header row naming the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the recipients of group NAME to OUT in UTF-16 (big-endian, with byte-order mark), or in UTF-8 with --rfc4180: address, name and the custom field values, one line each (--header: after a line naming the columns). CSV doubles quotes inside values; TAB writes a tab or line break inside a value as a space and says how many values it changed. --enabled and --disabled choose which recipients go out (both when neither is given). OUT is replaced only once complete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export data to text file from the group &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAB: tab-separated values (UTF-16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV: every value in double quotes (UTF-16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV standard (RFC 4180) in UTF-8, for spreadsheet programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV standard (RFC 4180) in UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with a byte-order mark (some spreadsheet programs need it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with a byte-order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with a header row naming the columns</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Exporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to [%1]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldEditorController</name>
    <message>
        <source>Group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new group of recipients to the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit an existing selected group of recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default values are taken from the default values of Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new recipient to the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit an existing recipient in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can add more data fields using Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new recipient field to the list of fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit an existing selected recipient field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This mandatory field can not be left empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This field %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value you entered already exists in the database!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This address is on the suppression list (%1). Add it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This address is on the suppression list (%1). Use it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a suppressed address?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a suppressed address?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldList</name>
    <message>
        <source>Search text in the list of fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>The document could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only part of the document could be read: records may be missing.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document holds records this version does not know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File was modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Untitled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statuses of an interrupted run were recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statuses of an interrupted run could not be recovered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSecretStore</name>
    <message>
        <source>the file %1 (readable only by you)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindController</name>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search text not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text you are searching is not found in the list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>F&amp;ormat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colours...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Strike-through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase &amp;Indent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decrease Indent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Li&amp;st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Bullets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◦ Circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▪ Squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. 2. 3. Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. b. c. Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A. B. C. Capital Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i. ii. iii. Roman Numerals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;pacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Line Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5 Line Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Line Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Space Between Paragraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Space Between Paragraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Space Between Paragraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Link...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Spelling While &amp;Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupList</name>
    <message>
        <source>Search text in the list of groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupOptionsPage</name>
    <message>
        <source>Put all in one group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create recipient groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About putting all in one group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About creating groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put recipients that do not belong to existent groups in the currently selected group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new recipient groups for recipients that do not belong to existent groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you use this option, all subscribers specifying groups (in the subscribe requests) that do not exist in the database will be put in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the currently selected recipient group (the one you selected before). This recipient group is shown on top of this window at the moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the second option below if you need to create new recipient groups automatically (the ones that do not yet exist in the database).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %3

%4 %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this option if you want to automatically create new recipient groups for recipients that use non-existent (in the database) group names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the subscribe requests. All recipients that do not use group names in their subscribe requests will be put in the recipient group you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected when you invoked the Import command (the group is shown on top of this window).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should specify From Address (email address) and From Name above for the newly created recipient groups as you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normally do when adding recipient groups using the Add toolbar command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put all Address Book entries in one recipient group (shown on top of the window)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create recipient groups as they are in Address Book and put recipients in the groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you use this option, all recipients found in Address Book groups you specified on the previous step will be put in one the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recipient group you selected before invoking the Import command. This recipient group is shown on top of this window at the moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the second option below if you need to import Address Book groups along with their recipients to create the same recipient groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this option if you want to import recipient groups from your Address Book along with their members (recipients).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All recipients that do not belong to any Address Book groups will be put in the recipient group you selected when you invoked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Import command (shown on top of this window).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normally do when adding recipient groups using the Add command (the Add toolbar button).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This mandatory field can not be left empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid email address entered!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in field &quot;From Address&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put all rows in one recipient group (shown on top of the window)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put each row in the recipient group its group column names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you use this option, every row of the file goes to the recipient group you selected before invoking the Import command. This recipient group is shown on top of this window at the moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this option when one column of the file names the recipient group of each row: choose that column above. Rows whose group column is empty go to the recipient group you selected when you invoked the Import command (shown on top of this window).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient groups that do not exist yet are created (when importing or subscribing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should specify From Address (email address) and From Name above for the newly created recipient groups as you normally do when adding recipient groups using the Add toolbar command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(choose the column)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in field &quot;Group column&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the column that names each row&apos;s recipient group!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HostFormatter</name>
    <message>
        <source>contains an invalid host name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>the group the recipients go to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>create the group NAME and the groups a group column names when the document lacks them (with --op import or subscribe), with this sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOC and --group NAME are required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--op must be import, subscribe, unsubscribe or remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--create-missing-groups needs a valid --from-address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document has no group named “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the group column names groups the document does not have: “%1” (--create-missing-groups creates them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: skipped %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the delimited text: a local file or an http:// or https:// URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fields are separated by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabs (the default when no delimiter is given)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a run of delimiters ends one field only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text qualifier around fields (default: none); csv reads standard CSV (RFC 4180): quotes optional per field, doubled quotes, delimiters and line breaks inside quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text&apos;s encoding: a standard name or alias (UTF-8, ISO-8859-1, latin1, windows-1252; any case) or a display name, as “letterfall-cli encodings” lists them (default: detected, UTF-16 by its byte-order mark, else UTF-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which source column feeds &quot;Email address&quot;, &quot;Recipient name&quot; and the custom fields: “5,3,7” or “email=5,name=3,City=7” (1 is the first column, “-” takes nothing); default: in order. “group=4” sends each row to the group its 4th column names (rows with it empty go to --group)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the parsed rows under their column titles and change nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads a delimited text file (local, or over http:// or https://) and merges its rows into the group NAME of DOC. See docs/cli-import.md.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when nothing was new), 1 the document is damaged, 2 error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--file PATH|URL is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown encoding “%1”; “letterfall-cli encodings” lists them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not valid %2 text; choose another with --encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans files of any format (8-bit text, UTF-16, HTML, binaries), every file below the folders given, and files over http:// or https:// for e-mail addresses, and applies the operation to the group NAME of DOC. Files that cannot be opened are skipped with a warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the files, folders and URLs to scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--columns: no target “%1” (use email, name, group or a custom field&apos;s name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--columns: more columns than targets (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--columns: “%1” is not a column number (1 is the first column)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import recipients from delimited text (CSV, TAB, ...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the e-mail addresses found in any files or folders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportGroups</name>
    <message>
        <source>(not belonging to any groups)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportLocationCheck</name>
    <message>
        <source>HTTP URL is not entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter a valid HTTP URL in the edit box!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid HTTP URL is entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter a valid HTTP URL in the edit box!

Valid sample: http://www.example.com/files/addresses.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file that exists in your file system!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory that exists in your file system!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportLocationPage</name>
    <message>
        <source>Single file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files in a folder and its subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files in a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a web server (HTTP or HTTPS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a web server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote HTTP file location:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportMerge</name>
    <message>
        <source>Indexing recipient list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing recipients from recipient list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting recipient list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifying recipient list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the “Email address” column is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: “%2” is not a valid e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportModePage</name>
    <message>
        <source>Import recipients into the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe or unsubscribe recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import addresses on the suppression list too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import addresses on the suppression list too (1 address that unsubscribed, was removed by request or bounced)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import addresses on the suppression list too (%1 addresses that unsubscribed, were removed by request or bounced)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportOperationPage</name>
    <message>
        <source>Import: add the addresses the group does not have yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe: add new addresses and enable the disabled ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsubscribe: disable the recipients with these addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove: delete the recipients with these addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPreviewPage</name>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treat consecutive delimiters as one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text qualifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quotes ( &quot;value&quot; )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apostrophes ( &apos;value&apos; )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV standard (RFC 4180)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;- Move data left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move data left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move data right -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move data right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text qualifier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line up the columns with the recipient&apos;s properties:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not valid %1 text: choose its encoding above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1 …</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportProgressPage</name>
    <message>
        <source>Preparing to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportResult</name>
    <message>
        <source>Importing completed successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing aborted by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total number of %1 is: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>processed addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>processed records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 address on the suppression list was skipped (it unsubscribed, was removed by request or bounced).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 addresses on the suppression list were skipped (they unsubscribed, were removed by request or bounced).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no new information in your files!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no new information in your file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 address was put on the suppression list: no later import brings it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 addresses were put on the suppression list: no later import brings them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing completed, but rows were refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported: rows were refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows read: %1
Added: %2
Updated: %3
Unchanged: %4
Refused: %5
Skipped: %6 (header row: %7, on the suppression list: %8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No row holds a valid address in the “Email address” column: check the delimiters and line the columns up with “Move data” in the preview.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message>
        <source>Importing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> from [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the temporary file “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the temporary file “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportSourcePage</name>
    <message>
        <source>Address Book (vCard files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-formatted plain-text files (CSV, TAB, ...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-formatted plain-text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any files of any type (addresses found in them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any files of any type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportWizard</name>
    <message>
        <source>Choose a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;- Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe/unsubscribe using default group &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import addresses from your sources to group &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe/unsubscribe using POP3 and group &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe/unsubscribe via import using group &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pre-formatted plain-text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any files of any type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import addresses from %1 to group &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POP3 Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document has not been saved yet, so the handled messages were left in the mailbox: save it, and the next run deletes them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be saved (%1), so no handled message was deleted from the mailbox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document was saved and the handled messages were deleted from the mailbox.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LetterBodyCodec</name>
    <message>
        <source>The body is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The body is not a MIME document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The body does not start with the %1 header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The body has format version “%1”, which this program cannot read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The body holds no styled text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The body&apos;s first part is not HTML.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The body&apos;s styled text is not valid UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LetterChecks</name>
    <message>
        <source>Error in &quot;Subject&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This mandatory field can not be left empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This field %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in &quot;Body&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must attach at least one .html file used as HTML body for your HTML project!

Click on the Attach File button to attach .html file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following files of your HTML project must be in unicode format (either UTF-8 or UTF-16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy text encodings for HTML body, style sheet and javascript files are not longer supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In your HTML body &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following files should be attached (to be embedded to your message)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you do not attach them, the original links set in HTML body will be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This may cause many email clients to display your messages incorrectly.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LetterContentJson</name>
    <message>
        <source>%1: “files” must be an array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be an object with “name” (text), “data” (base64) and optionally “picture” (true or false)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “data” is not valid base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “text” and “html” must be strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: give “text” or “html”, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs “text”, “html” or “files”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LetterList</name>
    <message>
        <source>Search text in the list of letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkDialog</name>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://example.org or name@example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in &quot;Address&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a web or mail address. Enter an address such as https://example.org.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListDragDrop</name>
    <message>
        <source>Move not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipients were not moved, because the group “%1” already has %2. Nothing was changed: remove or edit the recipient there first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipients were not moved, because %1 is among them more than once. Nothing was changed: remove or edit the repeated recipient first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MacroList</name>
    <message>
        <source>Click a macro to insert it where you were typing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MailSenderController</name>
    <message>
        <source>Preparing to send:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gathering information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting attributes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivering message [%1 of %2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused for throttling [%1%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivering message [%1 of %2] at the rate limit (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborting sending:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizing ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n message(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipient(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MailServerClient</name>
    <message>
        <source>it is not the certificate trusted for this server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from %1:%2 within %3 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 closed the connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainTree</name>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(Untitled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBodyEdit</name>
    <message>
        <source>picture.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Check that it is a file you may read, no larger than the limit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageEditorDialog</name>
    <message>
        <source>Message will be sent in plain-text format; all formatting such as colors and styles will be removed on sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the rich-text format or HTML project option if you need to send messages with embedded images and font colors/styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use font colors/styles, insert images and links in the body; message will be sent as you see it in body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you need to send fully-featured HTML messages based on your HTML code, use the HTML project option for message body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files of HTML message project including HTML body and images must be inserted to the body as attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main HTML body such as index.html must be attached first; text between attachments in the body field will be ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach files to the message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert pictures into the body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the message as a recipient receives it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not attached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◂ Indent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indent ▸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macros:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The body of this message could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The editor shows an empty body; the stored one is kept unless you write a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new message to the list of messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit an existing selected message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to plain text?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plain-text message carries no formatting: switching removes the %1 from the body. The text and the files stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessagePreview</name>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain-text part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview: the message as this recipient receives it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This message has no HTML part: mail programs show its plain text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No field has these macros; they go out as typed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal attachments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2, more than many mail servers accept)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsafe path, never opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file: %1 is empty for this recipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attached files: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalDialog</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OAuthSettings</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft 365</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom provider</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OAuthSignIn</name>
    <message>
        <source>The sign-in was not completed in time. Start it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The provider signed you in but gave no refresh token, so Letterfall could not keep the sign-in. Make sure the scopes ask for offline access (Microsoft: offline_access) and sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in could not be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No local port could be opened for the sign-in&apos;s answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The provider refused the sign-in: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The provider&apos;s token endpoint could not be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This provider does not sign in on another device: sign in in the browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The provider did not start the sign-in on another device: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in on another device did not succeed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OAuthSignInArguments</name>
    <message>
        <source>sign in with OAuth 2.0 instead of a password: microsoft, google or custom (none: back to the password), and sign in now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the application (client) ID registered with the provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the client secret, where the provider gives one (Google), read from the first line of FILE (- removes it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft 365: common, organizations or the tenant&apos;s ID (default common)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>custom provider: authorization endpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>custom provider: token endpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>custom provider: device authorization endpoint (signs in on another device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>custom provider: scopes, space-separated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--oauth must be microsoft, google, custom or none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the client secret file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To sign in, open %1 on any device and enter the code %2.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this address in a browser and sign in:
%1
When the browser runs on another machine, it then fails to load an address starting with http://127.0.0.1: paste that address here and press Enter.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli settings: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in as %1.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OAuthSignInBox</name>
    <message>
        <source>Sign in with OAuth 2.0 instead of a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Provider:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>common, organizations or the tenant ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tenant:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application (&amp;client) ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only where the provider gives one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client s&amp;ecret:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Authorization endpoint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To&amp;ken endpoint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Device endpoint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sco&amp;pes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign &amp;in…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the application (client) ID you registered with the provider first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the sign-in in the browser…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OAuthTokenProvider</name>
    <message>
        <source>Sign in again: %1 is not signed in with OAuth 2.0 (no sign-in is stored). Choose &quot;Sign in…&quot; in its settings, or run letterfall-cli settings with --oauth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The renewed sign-in of %1 could not be stored: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in again: the sign-in of %1 has expired or was revoked (%2). Choose &quot;Sign in…&quot; in its settings, or run letterfall-cli settings with --oauth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access token of %1 could not be renewed at %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OAuthTokenReply</name>
    <message>
        <source>HTTP status %1 without a token</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsCommand</name>
    <message>
        <source>0 to 100; the delay between messages is (100 - N) / 10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not given: unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parallel SMTP connections of a run, 1 to 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most N messages per second (s), minute (m) or hour (h) over all connections, e.g. 100/s; &quot;off&quot;: no limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keywords of subscribe requests separated by &quot;;&quot;, e.g. &quot;subscribe; add me; opt-in&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same for unsubscribe requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start from the default options before applying the others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every message gets &quot;List-Unsubscribe: &lt;mailto:ADDRESS?subject=unsubscribe&gt;&quot; (&quot;&quot; switches it off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one-click unsubscribe (RFC 8058): an https URL with macros, e.g. https://example.org/u?a={RECIPIENTADDRESS}&amp;t={UNSUBSCRIBETOKEN} (&quot;&quot; switches it off); a secret for the tokens is made the first time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the options of the options window: what a run proposes for speed and throttling (also the defaults of &quot;letterfall-cli send&quot;), the keywords that recognise subscription requests and the unsubscribe headers. &quot;letterfall-cli options&quot; alone does the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes the options: those not given keep their values. Nothing is stored when a check fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options unsubscribe-secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the secret of the one-click unsubscribe tokens, which the web end needs to check them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 s between messages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (no delay between messages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttling: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause %1 %2 after every %3 messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate limit: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe keywords: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsubscribe keywords: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List-Unsubscribe address: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-click unsubscribe URL: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (no secret: run “letterfall-cli options set --one-click-url” again)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli options: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--speed takes a number from 0 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--throttle takes COUNT:PAUSE with s, m or h (e.g. 100:5m), or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--connections takes a number from 1 to 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rate takes N/s, N/m or N/h (messages per second, minute or hour), e.g. 100/s, or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--list-unsubscribe: “%1” is not a valid e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in field &quot;%1&quot;: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options saved.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show or change the sending and subscription options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no one-click secret yet: set --one-click-url first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli options: unknown part “%1”; say show, set or unsubscribe-secret
Run “letterfall-cli options --help” for their options.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letterfall options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed and throttling that the start sheet proposes for every run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outgoing mail (SMTP) account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscription mailbox (POP3) account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requests by mail are recognised by these keywords, separated by &quot;;&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su&amp;bscribe keywords:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unsubscribe keywords:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsubscribe keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The POP3 settings are not available here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The options could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in field &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel connections to the SMTP server; the recipients keep their order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;onnections:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At &amp;most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages per period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>messages per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>messages per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>messages per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;One-click unsubscribe URL (https, with macros such as {RECIPIENTADDRESS} and {UNSUBSCRIBETOKEN}; empty: off):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-click unsubscribe URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutgoingMessageBuilder</name>
    <message>
        <source>holds a space, a line break, an angle bracket or a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the one-click unsubscribe URL must start with https://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the one-click unsubscribe URL may hold only printable ASCII without spaces, quotes, commas and angle brackets (percent-encode them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the one-click unsubscribe URL is longer than 400 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group “%1” has no sender address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sender address “%1” of the group “%2” %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipient has no e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipient address “%1” %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal attachment “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasteArrivals</name>
    <message>
        <source>1 address was passed over: it is on the suppression list (File &gt; Suppression List shows it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 addresses were passed over: they are on the suppression list (File &gt; Suppression List shows them).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersonalAttachmentDialog</name>
    <message>
        <source>Personal Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invoices/{MEMBERNO}.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each recipient gets the file this path names once its macros are filled in. A relative path starts in the document&apos;s folder (%1), &quot;~/&quot; in your home folder. A &quot;*&quot; in the file name stands for any text: the first matching file by name is attached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a macro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in &quot;Path&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the path of each recipient&apos;s file, for example invoices/{MEMBERNO}.pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A path with a &quot;..&quot; folder could lead anywhere, so it is not accepted. Choose the folder with Choose Folder… or write its full path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This path names a folder. Add the file name after the last &quot;/&quot;, for example {MEMBERNO}.pdf or *.pdf.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersonalAttachmentList</name>
    <message>
        <source>Personal attachments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paths of files that differ for every recipient, such as an invoice or a ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a personal attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the personal attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the personal attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Personal Attachment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersonalAttachments</name>
    <message>
        <source>The rule gives an empty path for this recipient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rule holds a NUL character, which no path can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of %1 holds a NUL character, which no path can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value “%1” of %2 holds a “/”, which could take the path into another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A value of the rule is empty and leaves a folder or file name of the path empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A value of the rule makes the path component “%1”, which could take the path out of its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path “%1” is outside the folder “%2” the rule names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file in the folder “%1” matches “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no file “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file “%1” cannot be looked up: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not an ordinary file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file “%1” cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is %2 MB, more than the %3 MB a message may carry; it is not read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pop3Client</name>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the greeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reply of %1:%2 to %3 is larger than the limit of %4; the session was ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent an overlong line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent something that is not a POP3 reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the session: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the user name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the login: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused STAT: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s STAT reply cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused STARTTLS (STLS): %1. Choose SSL/TLS or no encryption in the POP3 settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server cannot identify its messages (UIDL): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused message %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused to delete message %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent a reply nobody asked for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reply of %1:%2 to %3 stopped halfway: nothing more came within %4 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reply of %1:%2 to %3 was not complete within the limit of %4 seconds; the session was ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password would go to %1 unencrypted. Choose SSL or STARTTLS in the POP3 settings, or confirm there that this server may receive the password in clear text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access token would go to %1 unencrypted. Choose SSL or STARTTLS in the POP3 settings, or confirm there that this server may receive it in clear text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the access token: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the login: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pop3ConnectionProbe</name>
    <message>
        <source>The test was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging in as %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting the messages ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Connected and logged in to %1: the mailbox holds %n message(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>TLS could not be started with %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to %1:%2 ended unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pop3Reader</name>
    <message>
        <source>The POP3 session was aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLS could not be started with %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; nothing was deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the POP3 mailbox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pop3RequestsPage</name>
    <message>
        <source>POP3 mailbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsubscribe requests disable the recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsubscribe requests remove the recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POP3 mailbox:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe keywords: %1
Unsubscribe keywords: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in field &quot;POP3 Settings&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must set POP3 settings before you can continue!

Press the Change button to modify POP3 settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft bounces in a row before an address counts as a hard bounce:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hard bounce (unknown user or domain) disables the recipient at once; soft ones (a full mailbox, a busy server) only count until this many came with no delivery between them</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pop3Settings</name>
    <message>
        <source>Not set yet. Press the Change button to set POP3 settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pop3SettingsCheck</name>
    <message>
        <source>Standard SSL port is 995</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard POP3 port is 110</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You selected the standard SSL port 995, where the connection is encrypted from the first byte, but chose STARTTLS, which starts unencrypted and is used on port 110!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave STARTTLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You selected the standard SSL port 995 usually used for an encrypted connection but did not enable SSL encryption!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave NO SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You selected the standard POP3 port 110 usually used for a non-encrypted connection but enabled SSL encryption!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With no encryption the password goes to %1 in clear text, readable by anyone on the way. Enable SSL, or confirm that this server may receive the password unencrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Unencrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning for field &quot;Authentication&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pop3SettingsCommand</name>
    <message>
        <source>on: TLS from the start; starttls: TLS started with STLS on the plain port; off: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on: delete the messages that were requests from the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read the password from standard input (one line); it goes to the same place as the SMTP password (the system keyring, or a private file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep port 995 without SSL or port 110 with SSL instead of being warned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without options it prints the POP3 mailbox the subscribe command reads (never the password). Options change it: those not given keep their stored values. The settings are checked as in the POP3 settings dialog; nothing is stored when a check fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete handled messages: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trusted certificate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none (the system&apos;s trust store decides)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give --ssl %1 to %2 it, or --keep-encryption to leave it as it is.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POP3 settings saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still to give before the mailbox can be read: %1.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>confirm that the password may go unencrypted to this host (kept for the host from then on)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give --ssl on or --ssl starttls to encrypt the connection, or --allow-plaintext-auth to send the password unencrypted to this host.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pop3SettingsDialog</name>
    <message>
        <source>POP3 Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POP3 mailbox for subscription requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pop.example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete handled requests from the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete handled requests from the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The POP3 settings could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Check the host, port, encryption, user and password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requests are mails holding a subscribe keyword (%1) or an unsubscribe keyword (%2); the Options window changes them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel &amp;Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;rust Certificate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trusted certificate could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.

Make sure your configuration folder can be written, and test again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pop3SubscriptionResult</name>
    <message>
        <source>POP3 server connection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total number of processed records is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put on the suppression list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) in delivery reports: see the bounce report.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Pop3SubscriptionRun</name>
    <message>
        <source>Importing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> from [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server cannot identify its messages (no UIDL), so the requests were left in the mailbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The requests could not be deleted from the mailbox: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing subscribe requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing unsubscribe requests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewCommand</name>
    <message>
        <source>one numbered .eml file per message into DIR (group, recipient and subject in the name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all messages into one mbox FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most N messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add List-Unsubscribe: &lt;mailto:ADDRESS?subject=unsubscribe&gt; (default: the setting listUnsubscribeAddress; &quot;&quot; for none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the enabled group of that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merges every enabled letter for every enabled recipient of every enabled group, in sending order, and writes each message exactly as it would go to the server: one .eml file each into DIR, or all of them into one mbox FILE. No server is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the document or a letter body is damaged, 2 error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ddd MMM d hh:mm:ss yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give exactly one of --out DIR and --mbox FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document has no enabled group named “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli preview: cannot create the folder “%1”
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli preview: cannot write “%1”: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: not written: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 message(s) written to %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: a letter&apos;s body could not be read; its messages have an empty text
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the messages a run would send to .eml files or an mbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a message whose personal attachment is missing without it, as send --without-missing-attachments sends it (by default it is not written)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: written without it: %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProviderRefusal</name>
    <message>
        <source>The account does not allow sending with OAuth 2.0 (SMTP AUTH): its administrator must enable authenticated SMTP for the mailbox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server no longer accepts a password: choose OAuth 2.0 in the settings and sign in with the account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account does not accept its password here: choose OAuth 2.0 in the settings and sign in, or create an app password in the account&apos;s security settings and enter it as the password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipientExporter</name>
    <message>
        <source>Exporting completed successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting aborted by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no eligible recipients to export!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total number of exported recipients is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values whose tabs or line breaks were written as spaces: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipientListModel</name>
    <message>
        <source>Search text in the list of recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaslLogin</name>
    <message>
        <source>the access token was refused: it has expired or was revoked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the access token does not allow access to mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the access token does not allow access to mail (it needs the scope %1): sign in again with that scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not accept the access token or the user name with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the access token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the access token (status %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendCommands</name>
    <message>
        <source>when some recipients were sent already, send only to the others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>when some recipients were sent already, reset every status and send to all (on a terminal you are asked; otherwise one of the two is required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 to 100; the delay between messages is (100 - N) / 10 seconds (default: the options&apos; speed, 100 = no delay)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the delay between messages directly (0.1 s steps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default: the options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send over N parallel SMTP connections, 1 to 16, sharing one queue in the usual order (default: the options, 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most N messages per second (s), minute (m) or hour (h) over all connections, spread evenly, e.g. 100/s or 500/h; &quot;off&quot;: no limit (default: the options)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save DOC after every N recipients (0: only at the end; default: every 100, less often when saving a large DOC would take more than a tenth of the run); every status is also written ahead to DOC.journal at once, so nothing is lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do not ask before sending on a terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only check DOC before a run and list what blocks it (exit status 1) and what to look at; nothing is sent or changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends every enabled letter to every enabled recipient of every enabled group of DOC over the stored SMTP account (letterfall-cli settings smtp), and writes each recipient&apos;s status back into DOC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-C cancels the run like the Cancel button. Exit status: 0 finished (or nothing to send), 1 failed (also when the check before the run finds what blocks it), 130 cancelled, 2 usage or file errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resets the delivery status of every enabled recipient of every enabled group to &quot;not sent&quot; and saves DOC when something changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--continue and --anew exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--speed and --delay exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--speed takes a number from 0 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--delay takes a number of seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--save-every takes a number (0: only at the end)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--connections takes a number from 1 to 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rate takes N/s, N/m or N/h (messages per second, minute or hour), e.g. 100/s, or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--throttle takes COUNT:PAUSE with s, m or h, e.g. 100:5m, or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blocks the run: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing found that would stop the run.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the SMTP settings are not complete; give “letterfall-cli settings smtp” %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli send: blocks the run: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli send: warning: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing was sent; correct what blocks the run in “%1” and send again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send “%1” through %2? [y/N] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing sent.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>some recipients were sent already: say --continue or --anew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to send
There are no available recipients and messages!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the run ended without a result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  of them sent in an earlier run: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To trust exactly this certificate for this server: letterfall-cli settings smtp --trust-fingerprint %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1 (%2): %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset %1 status(es).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send the document&apos;s letters to its recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset every recipient&apos;s delivery status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send a message whose personal attachment is missing (or cannot be read) without it; by default its recipient is not sent and is marked failed with the reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>letterfall-cli send: %n message(s) go without their missing personal attachment (--without-missing-attachments)
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letterfall-cli send: %n message(s) whose personal attachment is missing will not be sent and their recipients marked failed; --without-missing-attachments sends them without it
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>send although the one-click unsubscribe secret cannot be read: the messages go without the one-click List-Unsubscribe header; by default nothing is sent then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing was sent; make the one-click unsubscribe secret readable, or give --without-one-click-unsubscribe to send without the one-click header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every recipient was sent already: say --anew to send to all again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every recipient was sent already; nothing was sent (--anew sends to all again).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendTestMessageDialog</name>
    <message>
        <source>Send a Test Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a test message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The letter, merged for the recipient below, goes only to the address you enter, through the SMTP account %1:%2. Nothing in the document changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (group %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you@example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server replies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in field &quot;Send to&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending the test message to %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server accepted the test message for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the test message: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test message could not be sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trust Certificate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust Certificate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendingCommands</name>
    <message>
        <source>The statuses of an interrupted run could not be recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP account setup have to be configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SMTP settings are not complete. Enter them in the SMTP settings window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages are being sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitting stops the run: the message under way is cancelled and the statuses so far are saved. Click Continue later to send the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate could not be trusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letterfall could not remember the certificate: %1. Make sure the settings file can be written and start sending again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test message needs a letter and a recipient to merge it for. Add them first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending had problems</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendingOptionsStore</name>
    <message>
        <source>Subscribe Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have at least one subscribe keyword!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsubscribe Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have at least one unsubscribe keyword!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set yet. Press the Change button to set SMTP settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendingPreflight</name>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group “%1” has no sender address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sender address “%1” of the group “%2” is not a valid e-mail address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n recipient(s) have an address the server would refuse: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A letter has an empty subject.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The letter “%1” has no text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The body of the letter “%1” cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The letter “%1” uses macros that match no field and go out as typed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The messages of the letter “%1” are about %2 MB; many servers refuse messages above %3 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… and %n more personal attachment(s) like these.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Personal attachment missing for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal attachment unreadable for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal attachment refused for %1: a value would take “%2” out of its folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal attachment rule “%1” names no file for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal attachment for %1 is %2 MB, more than the %3 MB a message may carry; it is not read, so the message goes as if it were missing: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-click unsubscribe is set up (%1), but its secret cannot be read from the system keyring or the private file: the messages would go out without the one-click List-Unsubscribe header. Unlock the keyring this secret was stored in (or send from the session that has it), or switch one-click unsubscribe off in the options.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendingProgressDialog</name>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting the sending attributes for your recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivering email messages to your recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sending operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no available recipients and messages!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>All %n recipient(s) have been sent the letters already. Click the Anew button to send them to every one of them again: each gets the letters a second time.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 recipients have the letters already, %3 failed and %4 have not been tried yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Click the Continue button to send to the %n recipient(s) who do not have the letters yet.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Click the Anew button to send to all %1 again: the %n who have the letters already get them a second time.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendingRateLimit</name>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 message per %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 messages per %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendingRun</name>
    <message>
        <source>Working ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting attributes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the SMTP account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the run is stopped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendingRunResult</name>
    <message>
        <source>Sending aborted by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending completed successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of recipients: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful recipients: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unprocessed recipients: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faulty recipients: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages per second: %1 over %2 connection(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, limit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Sending completed with %n failed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Messages delivered in this run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages refused in this run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages not tried in this run: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendingSpeedPanel</name>
    <message>
        <source>Sending &amp;speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow (10 s between messages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast (no delay)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause after every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause after every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>messages for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay between messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10.0 s between messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s between messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendingSummaryDialog</name>
    <message>
        <source>Sending Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed recipients (%1 refused for now and likely to succeed on Continue):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed recipients:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>likely to succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will fail again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Failed Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2

Choose another folder and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipient received all their messages, so every status is as it was before Anew.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerAccountForm</name>
    <message>
        <source>&amp;Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SSL/TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STAR&amp;TTLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerSettingsCheck</name>
    <message>
        <source>Error in field &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning for field &quot;Encryption&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This field %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port number can not be more than 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This field must hold a SHA-256 fingerprint (64 hexadecimal digits)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This mandatory field can not be left empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application (client) ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in with OAuth 2.0 needs the application (client) ID you registered with the provider (see the help)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The authorization and token endpoints must be https addresses!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test &amp;Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.

Make sure the system keyring is unlocked and that your configuration folder can be written, and press OK again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerSettingsStore</name>
    <message>
        <source>the password could not be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the client secret could not be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceCommands</name>
    <message>
        <source>Create at least one recipient group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must create at least one recipient group to import recipients to!

Use the Add button on the toolbar while selecting the Groups node on the left to add groups!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a group of recipients to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should select a group where you want the new recipients to appear before starting to import!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should select a group where you have at least one recipient!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a group of recipients to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should select a group of recipients before starting to export!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the SMTP account setup window you will need to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - enter a valid SMTP server host name or IP address;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - enter a correct port number for your SMTP server;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - select one of the authentication mechanisms;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - enter your user name and password if applicable;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - select an encryption method that works for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure you enter the outgoing server settings correctly, including User Name and Password, if required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by your ISP. Give your ISP a call for details (if you do not know your User Name and Password).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP account setup have to be configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help pages are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letterfall looks for its help pages in %1. Install Letterfall again to restore them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser opened %1. Open it in your browser yourself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>the encryption: none, ssl (implicit TLS) or starttls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the authentication method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open a new connection for every message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read the password from standard input (one line); it goes to the system keyring, or where none runs to a file only you can read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep an unusual pair of port and encryption (465 without SSL, 587 without TLS) instead of being warned about it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>confirm that PLAIN or LOGIN may send the password unencrypted to this host (kept for the host from then on)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes the SMTP account: options not given keep their stored values. The settings are checked as in the settings dialog; nothing is stored when a check fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the SMTP account (never the password).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect for every message: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trusted certificate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none (the system&apos;s trust store decides)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tls must be none, ssl or starttls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--auth must be NONE, PLAIN, LOGIN or CRAM-MD5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the server takes mail without a login, give --auth NONE.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the server takes mail without a login, give --auth NONE. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give --tls starttls or --tls ssl to encrypt the connection, --auth CRAM-MD5, or --allow-plaintext-auth to send the password unencrypted to this host.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give --tls %1 to enable it, or --keep-encryption to leave %2.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP settings saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The password is kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No password is stored; --password-stdin keeps one in the system keyring, or without one in a file only you can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still to give before sending: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (or --auth NONE if the server takes mail without a login)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show or change the SMTP account and the POP3 mailbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli settings: say smtp, show or pop3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterfall-cli settings: unknown part “%1”; say smtp, show or pop3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run “letterfall-cli settings --help” for their options.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>that is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk may be full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings could not be written to %1: the file is damaged (repair or remove it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SizeIndicator</name>
    <message>
        <source>Message size: %1, above %2: many mail servers refuse messages this large. Send big files as links instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message size: %1 (many mail servers refuse more than %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>STARTTLS is not possible on this connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication is not possible on this connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password was not sent: %1 would carry it to %2 unencrypted. Enable TLS, choose CRAM-MD5, or confirm in the SMTP settings that this server may receive it in clear text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown authentication mechanism &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection is not ready for RSET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message has no recipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a usable e-mail address: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection is not ready for a message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was closed by the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent an overlong line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent something that is not an SMTP reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 ended the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 refused the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 refused STARTTLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 refused the greeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 refused the authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 refused RSET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the sender address &lt;%1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the recipient address &lt;%1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused to take the message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; connection closed instead of sending the message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes received in the clear after the server agreed to STARTTLS were discarded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent an overlong reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access token was not sent: %1 would carry it to %2 unencrypted. Enable TLS, or confirm in the SMTP settings that this server may receive it in clear text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Check the user name and password in the SMTP settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmtpConnectionProbe</name>
    <message>
        <source>The test was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticating as %1 with %2 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SMTP server %1 accepted the settings. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the SMTP account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmtpConnectionTestDialog</name>
    <message>
        <source>Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing the SMTP account %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server replies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trust Certificate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test &amp;Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmtpOutcome</name>
    <message>
        <source>Server replied: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (server replied: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmtpSession</name>
    <message>
        <source>The SMTP account signs in with OAuth 2.0, but no sign-in is available here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmtpSettingsCheck</name>
    <message>
        <source>This mandatory field can not be left empty if one of the authentication mechanisms is enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You selected the standard %1 port %2 for your SMTP server but did not enable %1 encryption option!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With %1 and no encryption the password goes to %2 in clear text, readable by anyone on the way. Enable TLS, choose CRAM-MD5, or confirm that this server may receive the password unencrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Unencrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning for field &quot;Authentication&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmtpSettingsDialog</name>
    <message>
        <source>SMTP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP account setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smtp.example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No&amp;ne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reconnect for every message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect for every message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard SSL port is 465</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard TLS port is 587</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard SMTP port is 25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SMTP settings could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SocketFailure</name>
    <message>
        <source>The TLS handshake with %1:%2 failed: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 closed the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to %1:%2 timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to %1:%2 failed: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to %1:%2 failed: %3. Check the host name, the port and the encryption in the account&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceLoader</name>
    <message>
        <source>“%1” is larger than the limit of %2 for an import source; split it into smaller files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a valid HTTP or HTTPS address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file at %1 is larger than the limit of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download of %1 was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP error %1%2 for %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data from %1 within %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many redirects for %1 (at most %2 are followed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot download %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpellingMenu</name>
    <message>
        <source>No Guesses Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word could not be added to your dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is accepted until Letterfall quits, but your word list “%2” could not be written: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartSendingDialog</name>
    <message>
        <source>Start Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to start sending now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems found before sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check before sending:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;without the missing personal attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send without the missing personal attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Off: the %n message(s) whose personal attachment is missing are not sent, and their recipients are marked failed with the reason. On: they go without it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Recipients and server</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n recipient(s) to send to.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipient(s) do not have the letters yet.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No SMTP server is set up yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The messages go through %1, port %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mend these first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending cannot start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusJournal</name>
    <message>
        <source>cannot write the status journal “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the status journal “%1” to the disk: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot remove the status journal “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a status journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the status journal: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringUtilities</name>
    <message>
        <source>is longer than an e-mail address may be (%1 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has more than %1 characters before the “@”, more than an address may have</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyledText</name>
    <message>
        <source>fonts and styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alignment and spacing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubscriptionCommands</name>
    <message>
        <source>people go to groups named after their address-book groups, created when the document lacks them, with --from-address and --from-name as sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>requests go to the groups they name, created when the document lacks them, with --from-address and --from-name as sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOC and --group NAME are required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--one-group and %1 exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs --from-address ADDRESS, the sender of the groups it creates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from-address “%1” is not a valid e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsubscribe requests disable the addresses (the default) or remove them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keywords of subscribe requests, separated by &quot;;&quot; (default: the options&apos; list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keywords of unsubscribe requests and bounces, separated by &quot;;&quot; (default: the options&apos; list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads every message of the POP3 mailbox (see &quot;letterfall-cli settings pop3&quot;) and applies the subscribe and unsubscribe requests and bounces among them to the document DOC: a subscribe request adds or re-enables its sender (or the address it names as {RECIPIENTADDRESS}=...) in the group it names as {GROUPNAME}=..., else in --group; an unsubscribe request disables (or with --unsubscribe remove, removes) every address it mentions in the group it names, else in every group. Every address an unsubscribe request or a bounce disabled or removed goes on the document&apos;s suppression list (&quot;letterfall-cli suppressed&quot;), and later subscribe requests for it are skipped, except one from the address itself, which takes it off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the group that requests naming no group go to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the POP3 mailbox is not set up yet; give “letterfall-cli settings pop3” %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document has no group “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the mailbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document was not saved, so no request was deleted from the mailbox.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a .vcf file or a folder of them (default: the settings&apos; addressBookPath, else ~/Contacts)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the people of these address-book groups, separated by &quot;;&quot;, by their own names or as --preview shows them (Work/Team or Work_Team); with --groups-from-book they go to these groups only. The name &quot;(not belonging to any groups)&quot; stands for the people without groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the groups and the rows that would be applied; change nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which column of the preview feeds &quot;Email address&quot;, &quot;Recipient name&quot; and the custom fields, as import takes it: “1,2,-,5” or “email=1,name=2,City=5”; default: the e-mail and the full name only, no custom field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies the people of the vCard address book that have a valid e-mail address to the document DOC: all into --group (--one-group, the default) or into groups named after their address-book groups (--groups-from-book; missing groups are created for import and subscribe).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the group the people go to (with --groups-from-book: those without address-book groups)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when nothing was new), 1 the document is damaged, 2 error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--only-groups names no group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (not chosen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Mapping (change it with --columns):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1 “%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: skipped %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the address book has no group “%1” (it has: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--columns takes no group column here: --groups-from-book sends people to their address-book groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apply subscribe/unsubscribe requests and bounces from the POP3 mailbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import people and groups from the vCard address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soft bounces in a row (no mail reached the address between them) after which an address is treated as a hard bounce; 0: never (default: the settings&apos; pop3SoftBounceLimit, else 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also save the bounce report as CSV to FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivery reports are read by the standards: a hard bounce disables (or removes) the failed address in every group and suppresses it, a soft bounce is counted, a complaint unsubscribes, a delay and an automatic reply change nothing; the bounce report (one line per address: address, groups, kind, class, status, reason, date, outcome, subject, separated by tabs) follows the result. A group&apos;s own sender is never withdrawn. Messages that were requests or reports are deleted from the server when the POP3 settings say so, once the document is saved; reports that could not be read stay. The document is saved (atomically) when something changed. Exit status: 0 success (also when nothing was new), 1 the document is damaged, 2 error (also a failed POP3 session).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put on the suppression list: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounce report:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubscriptionSourcePage</name>
    <message>
        <source>Requests mailed to your POP3 mailbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses imported from files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuppressionCommands</name>
    <message>
        <source>take ADDR off the suppression list (may be given several times); imports add it again from then on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the addresses on the suppression list of DOC, one a line: the address, the date (UTC) and why it is there (unsubscribed by request, removed by request, bounced), separated by tabs. Imports skip these addresses unless given --import-suppressed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --remove nothing is listed; the document is saved (atomically) once every address given was taken off. An address that is not on the list changes nothing and is an error. Exit status: 0 success, 1 the document is damaged, 2 error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not on the suppression list of “%2”; nothing was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed “%1” from the suppression list
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts each ADDRESS on the suppression list of DOC (reason &quot;added by hand&quot;, dated now): imports skip it from then on. The recipients already in the groups are not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the addresses to suppress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An address that is not a valid e-mail address changes nothing and is an error; one on the list already gets the new date and reason. The document is saved (atomically). Exit status: 0 success, 2 error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not an e-mail address; nothing was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put “%1” on the suppression list
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the suppressed addresses (unsubscribed, removed, bounced), add or remove some</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuppressionEntry</name>
    <message>
        <source>unsubscribed by request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed by request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bounced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the reason (&quot;unsubscribed by request&quot;), %2 the day (&quot;12 March 2026&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added by hand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuppressionListDialog</name>
    <message>
        <source>Suppression List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These addresses unsubscribed or were removed by request, or mail to them bounced. Imports skip them unless you choose to import suppressed addresses; a subscribe request from the address itself takes it off the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the suppression list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppressed addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of suppressed addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the selected addresses off the list; imports add them again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No address is suppressed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 suppressed address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 suppressed addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses to suppress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name@example.org, another@example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the typed addresses on the list; imports skip them from then on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result of adding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not an e-mail address; nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 address was put on the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 addresses were put on the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuppressionListModel</name>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemSecretStore</name>
    <message>
        <source>the system keyring</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Insert Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestMessageSender</name>
    <message>
        <source>Enter the address the test message goes to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The body of the letter cannot be read; open the letter and write it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextEncodings</name>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicode (UTF-16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicode (UTF-16BE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicode (UTF-16LE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicode (UTF-32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western (ASCII)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western (ISO Latin 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western (ISO Latin 9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western (Windows Latin 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western (Mac OS Roman)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central European (ISO Latin 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central European (Windows Latin 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyrillic (ISO 8859-5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyrillic (Windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyrillic (KOI8-R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukrainian (KOI8-U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek (ISO 8859-7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek (Windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish (ISO Latin 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish (Windows Latin 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebrew (ISO 8859-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebrew (Windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic (ISO 8859-6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic (Windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baltic (Windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamese (Windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai (TIS 620)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese (Shift_JIS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese (EUC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese (ISO 2022-JP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Simplified (GB 2312)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Simplified (GB 18030)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Traditional (Big 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean (EUC)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextFormatter</name>
    <message>
        <source>contains illegal characters or length is more than %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TlsPolicy</name>
    <message>
        <source>The certificate of %1:%2 could not be verified (%3). Its SHA-256 fingerprint is %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnsubscribeSettings</name>
    <message>
        <source>the one-click secret could not be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a valid e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>“%1” is not a regular file or a folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Personalised bulk e-mail from your desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document to open (.lfd).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[document]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
