# A spirit girl's giggle, tumbling down.
length 0.85
level -15 at 0.25
room 50

voice  0     0.11    0  say=hi pitch=800,880,780 size=0.72 env=arch times=5 every=0.115 step=-0.9 fade=1
glass  0.05  0.3   -18  pitch=3500 times=3 every=0.14 vary=4
