CQelTSTrigger
{
    tid = "44";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActTelecast
            {
                dsptime = "0";
                msgtype = "255";
                npcidx = "-1";
                speechidx = "-1";
                taid = "255";
                type = "0";
            }
        }
    }
}
