CQelTSTrigger
{
    tid = "517";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSDialogOpen
            {
                dotype = "300";
            }
        }
    }
}
