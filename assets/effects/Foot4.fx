# A scuffing step.
length 0.13
level -20 at 0.08
punch 4

wood   0  0.05   0  pitch=205,170
noise  0  0.12  -3  band=1600,900 env=puff gust=120,0.6
