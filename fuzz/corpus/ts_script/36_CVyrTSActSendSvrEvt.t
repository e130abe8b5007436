CQelTSTrigger
{
    tid = "36";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActSendSvrEvt
            {
                id = "-1";
                stradius = "0.000000";
                stype = "0";
                taid = "255";
                tblidx = "-1";
                ttype = "255";
                type = "0";
            }
        }
    }
}
